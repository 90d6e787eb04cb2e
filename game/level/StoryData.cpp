/*
 * Carries one story from a hidden stage to a picture in the diary. Awake hides the parts that
 * appear later and hooks up the step targets; MoveIn and AttachModel then start the runner, and
 * GetNextEvent drives it until its finish callback reaches OnStepsOver. From there the TakePhoto
 * coroutine sets the pace: render, open the diary, shrink the stage, start the page's text, hide
 * the stage. Stage parts are kept as handles and looked up at each use, so a part that was not
 * authored or has been destroyed is skipped.
 */
#include "game/level/StoryData.h"

#include <spdlog/spdlog.h>

#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "game/audio/SFXManager.h"
#include "game/core/GameManager.h"
#include "game/core/RenderLayers.h"
#include "game/core/SoundIndex.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/diary/DiaryPage.h"
#include "game/scripting/ChatBox.h"
#include "game/scripting/ScriptedItem.h"
#include "game/services/ServiceHub.h"
#include "game/ui/UIManager.h"
#include "services/ads/AppOpenAds.h"

namespace game {
namespace {

// A sprite over the whole picture, `height` stage units tall.
std::shared_ptr<engine::Sprite> PictureOfHeight(std::shared_ptr<engine::Texture> picture,
                                                float height) {
  // A picture 2700 pixels tall shown at 13.5 units gets 200 pixels per unit, and its width follows
  // from the same ratio. The size is read before the picture is moved into the sprite, and the
  // picture must not be null.
  const float pixelsPerUnit = static_cast<float>(picture->size().y) / height;
  return engine::Sprite::Create(std::move(picture), pixelsPerUnit);
}

bool IsMrecInGame() {
  const GameManager* manager = GameManager::Instance();
  return manager && manager->isMrecInGame();
}

}  // namespace

StoryData::StoryData() : runner_(*this) {
  // Capturing this is enough here, because the runner is a member and does not outlive the story.
  runner_.SetOnFinished([this] { OnStepsOver(); });
  runner_.SetOnTriggered([this](const ScriptedEvent& step) {
    const engine::GameObject* target = step.Target.get();
    spdlog::debug("Story '{}': a step of kind {} on '{}' starts", gameObject().name(),
                  static_cast<int>(step.ScriptType), target ? target->name() : std::string());
  });
}

// --- Lifetime ---------------------------------------------------------------------------

void StoryData::Awake() {
  TakeMainCamera();
  runner_.SetCurrentIndex(0);
  // The doll stays hidden until AttachModel and the flash until PlayFlash; the photo camera stays
  // disabled until TakePhoto needs it.
  if (engine::SpriteRenderer* model = model_.get()) model->gameObject().SetActive(false);
  if (engine::Transform* misc = Misc()) {
    for (engine::Transform* child : misc->children()) child->gameObject().SetActive(false);
  }
  if (engine::ui::CanvasGroup* flash = flash_.get()) flash->gameObject().SetActive(false);
  if (engine::Camera* camera = camera_.get()) camera->setEnabled(false);
  MakeDiaryPages();
  // Both lists must be filled before the story wakes: the setters do not hook up targets, so a
  // step set later would not report its end to the links.
  ListenToTargets(eventTalkStart_);
  ListenToTargets(runner_.Steps());
}

void StoryData::OnDestroy() {
  engine::tween::Kill(gameObject());
}

void StoryData::TakeMainCamera() {
  cam_ = engine::Camera::Main(world());
}

void StoryData::MakeDiaryPages() {
  pages_.clear();
  for (const std::shared_ptr<const engine::Prefab>& page : diaryPageTemplates_) {
    // A missing template leaves no gap. If the left one is null, the right page becomes page 0,
    // and ShowDiaryPage then does nothing because it wants two.
    if (!page) continue;
    engine::GameObject& made = engine::Instantiate(*page, world(), &transform());
    made.SetActive(false);
    pages_.emplace_back(&made);
  }
}

// Every target of the story's lists reports to the story's links, read when
// the step ends: the level fills them in after the story is made.
void StoryData::ListenToTargets(const std::vector<ScriptedEvent>& steps) {
  // The callbacks live in the targets and may be called when the story is gone, so they hold a
  // handle and check it, not a bare this.
  engine::Handle<StoryData> self(this);
  const auto stepCompleted = [self] {
    StoryData* story = self.get();
    if (story && story->links_.stepCompleted) story->links_.stepCompleted();
  };
  for (const ScriptedEvent& step : steps) {
    engine::GameObject* target = step.Target.get();
    if (target == nullptr) continue;
    // A target may be a prop, a chat box or both. One that has neither component gets no callback,
    // so nothing here reports its end.
    if (auto* prop = target->GetComponent<ScriptedItem>()) {
      prop->SetOnCompleted(stepCompleted);
      prop->SetOnDressRequested([self] {
        StoryData* story = self.get();
        if (story && story->links_.dressUpMidStory) story->links_.dressUpMidStory();
      });
    }
    if (auto* bubble = target->GetComponent<ChatBox>()) bubble->SetOnCompleted(stepCompleted);
  }
}

// --- Taps -------------------------------------------------------------------------------

void StoryData::Update() {
  if (world().input().GetMouseButtonDown(0)) CheckTap();
}

void StoryData::CheckTap() {
  // Popups and interface elements are tested first, so a tap meant for them does not also reach a
  // prop behind them.
  if (const UIManager* ui = UIManager::Instance(); ui && ui->IsShowPopup()) return;
  if (Utils::IsOverUI()) return;
  // Covers a main camera that did not exist yet in Awake or has been replaced since.
  if (!cam_) TakeMainCamera();
  const engine::Camera* camera = cam_.get();
  if (camera == nullptr) return;
  const engine::Ray ray = camera->ScreenPointToRay(world().input().mousePosition());
  const auto hit = engine::physics::Raycast(world(), ray);
  // Just the one hit returned by the ray is looked at: if that object has no ScriptedItem the tap
  // is spent, and props further along the ray are not tried.
  if (!hit || hit->gameObject() == nullptr) return;
  ScriptedItem* prop = hit->gameObject()->GetComponent<ScriptedItem>();
  if (prop && prop->IsClick()) prop->ClickItem();
}

// --- Goal -------------------------------------------------------------------------------

std::string StoryData::GetTextGoal() const {
  // With three lines, ids 0 to 2 pick one of them, while -1 or 3 falls back to the default. An
  // empty line inside the range is returned as it is.
  const int language = UserData::LanguageId();
  if (language >= 0 && language < static_cast<int>(textGoalData_.size())) {
    return textGoalData_[static_cast<size_t>(language)];
  }
  return textGoal_;
}

void StoryData::SetTextGoal(std::string text, std::vector<std::string> perLanguage) {
  textGoal_ = std::move(text);
  textGoalData_ = std::move(perLanguage);
}

// --- References ---------------------------------------------------------------------------

engine::Camera* StoryData::PhotoCamera() const {
  return camera_.get();
}

void StoryData::SetPhotoCamera(engine::Camera* value) {
  camera_ = value;
}

engine::ui::CanvasGroup* StoryData::Flash() const {
  return flash_.get();
}

void StoryData::SetFlash(engine::ui::CanvasGroup* value) {
  flash_ = value;
}

engine::SpriteRenderer* StoryData::Model() const {
  return model_.get();
}

void StoryData::SetModel(engine::SpriteRenderer* value) {
  model_ = value;
}

engine::SpriteRenderer* StoryData::ModelFriend() const {
  return modelFriend_.get();
}

void StoryData::SetModelFriend(engine::SpriteRenderer* value) {
  modelFriend_ = value;
}

engine::SpriteRenderer* StoryData::Preview() const {
  return preview_.get();
}

void StoryData::SetPreview(engine::SpriteRenderer* value) {
  preview_ = value;
}

engine::ParticleEmitter* StoryData::UnlockEffect() const {
  return unlockEffect_.get();
}

void StoryData::SetUnlockEffect(engine::ParticleEmitter* value) {
  unlockEffect_ = value;
}

engine::ParticleEmitter* StoryData::HighlightEffect() const {
  return highlightEffect_.get();
}

void StoryData::SetHighlightEffect(engine::ParticleEmitter* value) {
  highlightEffect_ = value;
}

engine::Transform* StoryData::Misc() const {
  // The handle keeps the object rather than its transform, so the transform is fetched through it;
  // LayerSwitch works the same way.
  engine::GameObject* misc = misc_.get();
  return misc ? &misc->transform() : nullptr;
}

void StoryData::SetMisc(engine::Transform* misc) {
  misc_ = misc ? &misc->gameObject() : nullptr;
}

engine::Transform* StoryData::LayerSwitch() const {
  engine::GameObject* layerSwitch = layerSwitch_.get();
  return layerSwitch ? &layerSwitch->transform() : nullptr;
}

void StoryData::SetLayerSwitch(engine::Transform* layerSwitch) {
  layerSwitch_ = layerSwitch ? &layerSwitch->gameObject() : nullptr;
}

std::array<DiaryPage*, 2> StoryData::GetPageData() const {
  return {PageAt(0), PageAt(1)};
}

std::array<engine::GameObject*, 2> StoryData::PageObjects() const {
  std::array<engine::GameObject*, 2> pages{nullptr, nullptr};
  // Slots without a page stay null: a story with one page gives that page and a null, and a
  // destroyed page also reads as null.
  for (size_t i = 0; i < pages.size() && i < pages_.size(); ++i) pages[i] = pages_[i].get();
  return pages;
}

// --- Steps ------------------------------------------------------------------------------

bool StoryData::IsOver() const {
  // With three steps, indices 0 to 2 are still in play and 3 means over; a story without steps is
  // over at index 0.
  return runner_.CurrentIndex() >= static_cast<int>(runner_.Steps().size());
}

void StoryData::TriggerCurrentEvent() {
  runner_.TriggerCurrent();
}

void StoryData::GetNextEvent() {
  runner_.Next();
}

void StoryData::OnStepsOver() {
  // This only starts the coroutine, whose diary call comes after two waits for the end of a frame.
  // The pages switched on next are therefore active by the time initDiary runs.
  CaptureImage();
  ShowDiaryPage(true);
}

void StoryData::SetClickItem() {
  // The index can stand past the last step once the story is over, so it is checked before it is
  // used on the list.
  if (!runner_.IsInsideSteps()) return;
  const ScriptedEvent& step = runner_.Steps()[static_cast<size_t>(runner_.CurrentIndex())];
  engine::GameObject* target = step.Target.get();
  if (target == nullptr) return;
  if (auto* prop = target->GetComponent<ScriptedItem>()) prop->SetIsClick(true);
}

// --- Doll pictures ------------------------------------------------------------------------

void StoryData::SetModelPhoto(std::shared_ptr<engine::Texture> photo) {
  engine::SpriteRenderer* model = model_.get();
  if (model == nullptr || !photo) return;
  model->setSprite(PictureOfHeight(std::move(photo), MODEL_PHOTO_HEIGHT));
}

void StoryData::SetFriendPhoto(std::shared_ptr<engine::Texture> photo) {
  engine::SpriteRenderer* friendDoll = modelFriend_.get();
  if (friendDoll == nullptr || !photo) return;
  // AttachModelStoryMid enlarges the picture by FRIEND_SCALE.
  friendDoll->setSprite(PictureOfHeight(std::move(photo), MODEL_PHOTO_HEIGHT / FRIEND_SCALE));
}

glm::vec3 StoryData::ModelPos() const {
  const engine::SpriteRenderer* model = model_.get();
  // Without a doll picture the story's own position stands in, so callers always get a usable
  // point.
  return model ? model->transform().position() : transform().position();
}

engine::Transform* StoryData::TransformModel() const {
  engine::SpriteRenderer* model = model_.get();
  return model ? &model->transform() : nullptr;
}

// --- Flow -------------------------------------------------------------------------------

void StoryData::MoveIn(std::function<void()> done) {
  // Stops a move still under way, so that two tweens do not pull the stage to different places.
  engine::tween::Kill(gameObject());
  // The flag moves the stopping point from y 0 down to y -10.
  const glm::vec3 to = IsMrecInGame() ? STAGE_POS_WITH_MREC : STAGE_POS;
  engine::tween::Move(transform(), to, MOVE_IN_SECONDS)
      .SetEase(engine::Ease::OutSine)
      .OnComplete([done = std::move(done)] {
        if (done) done();
      });
}

void StoryData::AttachModel() {
  if (engine::SpriteRenderer* model = model_.get()) model->gameObject().SetActive(true);
  // A story without steps is over as soon as the doll is in it.
  if (runner_.Steps().empty()) {
    OnStepsOver();
    return;
  }
  TriggerCurrentEvent();
}

void StoryData::AttachModelStoryMid(bool active) {
  engine::SpriteRenderer* friendDoll = modelFriend_.get();
  if (friendDoll == nullptr) return;
  engine::Transform& t = friendDoll->transform();
  // The scale is set, not multiplied, so repeated calls do not enlarge the doll further. A photo
  // made 6.75 units tall by SetFriendPhoto shows at 13.5, the height of the player's doll.
  t.setLocalScale(FRIEND_SCALE);
  // The placeholder is found by position: it has to be the first child of the friend picture.
  if (engine::Transform* placeholder = t.GetChild(0)) placeholder->gameObject().SetActive(false);
  friendDoll->gameObject().SetActive(active);
}

void StoryData::CaptureImage() {
  if (SFXManager* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::CAMERA);
  PlayFlash();
  StartCoroutine(TakePhoto());
}

void StoryData::PlayFlash() {
  engine::ui::CanvasGroup* flash = flash_.get();
  if (flash == nullptr) return;
  flash->gameObject().SetActive(true);
  // Starting from zero and ending the previous fade lets a second flash begin cleanly; otherwise
  // the old fade's completion could switch the object off in the middle of the new one.
  flash->setAlpha(0.0f);
  engine::tween::Kill(*flash);
  // Up in 0.1 seconds and down in 1, so the object is switched off again about 1.1 seconds after
  // the start.
  engine::tween::Fade(*flash, 1.0f, FLASH_IN_SECONDS).OnComplete([flash] {
    engine::tween::Fade(*flash, 0.0f, FLASH_OUT_SECONDS).OnComplete([flash] {
      flash->gameObject().SetActive(false);
    });
  });
}

engine::Routine StoryData::TakePhoto() {
  engine::Camera* camera = camera_.get();
  if (camera) camera->setEnabled(true);
  // Waiting for the end of the frame lets this frame's changes to the stage finish before it is
  // drawn.
  co_await engine::WaitForEndOfFrame();
  RenderPhoto();
  co_await engine::WaitForEndOfFrame();
  // The camera may have been destroyed during the waits, so the handle is resolved again instead
  // of trusting the earlier pointer.
  if ((camera = camera_.get())) camera->setEnabled(false);
  // The layer changes only after the photo is rendered, and before the diary opens over the stage.
  if (engine::Transform* layerSwitch = LayerSwitch()) {
    Utils::SetLayer(*layerSwitch, Configs::LAYER_3D_OVERLAY);
  }
  if (links_.initDiary) links_.initDiary();
  if (UIManager* ui = UIManager::Instance()) ui->SetActiveButtonDaily(false);
  // The diary has been open for 1 second when the shrink starts. The shrink lasts 1 second and the
  // next wait 1.5, so the text begins about half a second after the stage has settled, 2.5 seconds
  // after the diary opened.
  co_await engine::WaitForSeconds(AFTER_PHOTO_SECONDS);
  MoveOut();
  co_await engine::WaitForSeconds(AFTER_MOVE_OUT_SECONDS);
  StartPageText();
  HideStage();
}

void StoryData::RenderPhoto() {
  // Made on the first photo and drawn into again by later ones.
  if (!texture_) texture_ = engine::RenderTexture::Create(PHOTO_SIZE);
  engine::Camera* camera = camera_.get();
  engine::RenderSystem* render = world().render();
  // The preview is left as it was, and TakePhoto carries on, so the diary still opens without a
  // new photo.
  if (camera == nullptr || render == nullptr) {
    spdlog::warn("Story '{}' has no way to draw its photo", gameObject().name());
    return;
  }
  render->RenderCameraOnce(*camera, *texture_);
  // The preview keeps a copy: the render texture is the story's and may be
  // drawn into again.
  std::shared_ptr<engine::Texture> copy =
      engine::Texture::FromImage(texture_->ReadPixels(), {.keepCpuCopy = false});
  // An orthographic size is half the view's height: a size of 5 frames 10 units, so the 720-pixel
  // photo gets 72 pixels per unit and covers exactly what was framed.
  if (engine::SpriteRenderer* preview = preview_.get()) {
    // The photo covers what the camera framed: its view's height.
    preview->setSprite(PictureOfHeight(std::move(copy), 2.0f * camera->orthographicSize()));
    preview->gameObject().SetActive(true);
  }
}

// The live stage goes; its photo stays on the diary's page (the layer
// switch holds the preview, drawn above the diary).
void StoryData::HideStage() {
  // Without a layer switch this is null and every direct child is hidden. A diary page still
  // parented to the story would be hidden too.
  const engine::Transform* keep = LayerSwitch();
  for (engine::Transform* child : transform().children()) {
    if (child != keep) child->gameObject().SetActive(false);
  }
}

void StoryData::MoveOut() {
  engine::tween::Kill(gameObject());
  engine::Transform& t = transform();
  // Scale and move share their duration and easing, so the stage shrinks and travels as one
  // motion.
  engine::tween::Scale(t, DIARY_SCALE, MOVE_OUT_SECONDS).SetEase(engine::Ease::InOutSine);
  engine::tween::Move(t, DIARY_POS, MOVE_OUT_SECONDS)
      .SetEase(engine::Ease::InOutSine)
      .OnComplete([] {
        // Asked for once the stage has stopped, with the opposite of the flag that picks the
        // stopping point in MoveIn. The callback holds nothing of the story.
        if (ServiceHub* services = ServiceHub::Instance()) {
          services->appOpenAds().ShowMrec(!IsMrecInGame());
        }
      });
  if (links_.moveCamera) {
    // The camera sets off 0.5 seconds into the 1-second shrink, with no callback at the end.
    links_.moveCamera(CAMERA_HOME_POS, CAMERA_BACK_DELAY, true, CAMERA_HOME_POS.z, {});
  }
}

// --- Diary -------------------------------------------------------------------------------

void StoryData::ShowDiaryPage(bool isShow) {
  if (pages_.size() < 2) return;
  for (size_t i = 0; i < 2; ++i) {
    if (engine::GameObject* page = pages_[i].get()) page->SetActive(isShow);
  }
}

void StoryData::SetUpFlipDiary(bool isNext) {
  UpdatePageTexture(isNext ? 0 : 1);
}

void StoryData::UpdatePageTexture(size_t index) {
  if (DiaryPage* page = PageAt(index)) page->UpdateTexture();
}

void StoryData::StartPageText() {
  if (DiaryPage* page = PageAt(1)) page->StartShowText();
}

DiaryPage* StoryData::PageAt(size_t index) const {
  const std::array<engine::GameObject*, 2> pages = PageObjects();
  // Any index above 1 gives null, as does a page that is gone or has no DiaryPage, so callers need
  // only one check.
  engine::GameObject* page = index < pages.size() ? pages[index] : nullptr;
  return page ? page->GetComponent<DiaryPage>() : nullptr;
}

// --- Effects -------------------------------------------------------------------------------

void StoryData::FillEffect() {
  // Plays both effects, the unlock one here and the highlight through ShowUnlocked, which can also
  // be called alone.
  if (engine::ParticleEmitter* effect = unlockEffect_.get()) effect->Play();
  ShowUnlocked();
}

void StoryData::ShowUnlocked() {
  if (engine::ParticleEmitter* effect = highlightEffect_.get()) effect->Play();
}

}  // namespace game
