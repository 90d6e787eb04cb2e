#pragma once
// A picture that differs by language (a title with words drawn into it),
// placed beside the picture's Image:
//
//   { "type": "Image" },
//   { "type": "UIImageLanguage",
//     "imageSpriteData": ["art/ui/title_en", "art/ui/title_vi", ...],   // by language id
//     "listChild": [ { "child": "Badge", "childPos": [[120, 0, 0], ...] } ],
//     "listPos": [[0, 40, 0], ...] }                                   // may be empty
//
// On every change of language and whenever it is enabled it shows the
// language's picture at the picture's own size, moves each LanguageChild
// across to its x for the language (its y and depth stay), and, when
// `listPos` has entries, moves itself across the same way. A language
// without an entry keeps what it has.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

// An object that moves across with the language of the picture it belongs to.
struct LanguageChild {
  engine::Handle<engine::GameObject> child;
  std::vector<glm::vec3> childPos;  // local position by language id; only x is taken
};

class UIImageLanguage : public engine::Component {
 public:
  using SpriteList = std::vector<std::shared_ptr<engine::Sprite>>;

  const SpriteList& imageSpriteData() const { return imageSpriteData_; }
  void setImageSpriteData(SpriteList sprites) { imageSpriteData_ = std::move(sprites); }
  const std::vector<LanguageChild>& listChild() const { return listChild_; }
  void setListChild(std::vector<LanguageChild> children) { listChild_ = std::move(children); }
  const std::vector<glm::vec3>& listPos() const { return listPos_; }
  void setListPos(std::vector<glm::vec3> positions) { listPos_ = std::move(positions); }

  // Picture, children and own place for the current language.
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  SpriteList imageSpriteData_;
  std::vector<LanguageChild> listChild_;
  std::vector<glm::vec3> listPos_;
  engine::Subscription language_;
};

}  // namespace game
