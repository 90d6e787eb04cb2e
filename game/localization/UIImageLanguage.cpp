/*
 * Redraws a picture and shifts its children, and itself if asked, for the current language. The
 * event subscription lasts from Awake to OnDestroy, and enabling refreshes as well, so each path
 * ends in the same Refresh.
 */
#include "game/localization/UIImageLanguage.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"

namespace game {
namespace {

// `positions[languageId]`'s x on `transform`, keeping its y and depth.
void MoveAcross(engine::Transform& transform, const std::vector<glm::vec3>& positions,
                size_t languageId) {
  // A list too short for this language leaves the object where it is.
  if (languageId >= positions.size()) return;
  glm::vec3 position = transform.localPosition();
  position.x = positions[languageId].x;
  transform.setLocalPosition(position);
}

}  // namespace

void UIImageLanguage::Refresh() {
  const auto languageId = static_cast<size_t>(Localization::LanguageId());
  if (engine::ui::Image* image = GetComponent<engine::ui::Image>();
      image != nullptr && languageId < imageSpriteData_.size() && imageSpriteData_[languageId]) {
    image->setSprite(imageSpriteData_[languageId]);
    // Sprites of different languages may differ in size, so the size is taken anew after each
    // swap.
    image->SetNativeSize();
  }
  for (const LanguageChild& child : listChild_) {
    // A child that has been destroyed gives null here and is skipped.
    if (engine::GameObject* object = child.child.get()) {
      MoveAcross(object->transform(), child.childPos, languageId);
    }
  }
  if (!listPos_.empty()) MoveAcross(transform(), listPos_, languageId);
}

void UIImageLanguage::Awake() {
  language_ = LanguageEvent::StartListening(LanguageEvent::CHANGE_LANGUAGE, [this] { Refresh(); });
}

void UIImageLanguage::OnEnable() {
  Refresh();
}

void UIImageLanguage::OnDestroy() {
  LanguageEvent::StopListening(LanguageEvent::CHANGE_LANGUAGE, language_);
}

}  // namespace game
