#pragma once
// One level's story: a small stage of sprites and props that waits above the
// view while the doll is dressed, slides in when her photo is carried to it,
// plays its steps one after another, photographs itself and shrinks into the
// diary. It also carries what the rest of the level needs: the fashion-book
// pages to dress from (item sets by id), the optional opening dialog, the
// goal line and picture, the camera distance and the story's two diary
// pages.
//
// Steps run on a StepRunner (DELAY waits, instant steps let the next one
// start first, a step without a target starts nothing). A step's target
// reports its end to the story's links (StoryLinks::stepCompleted), and the
// level answers with GetNextEvent. Taps: a press this frame casts a ray from
// the main camera; a prop hit that waits for a tap gets ClickItem.
//
// The format of a story template is in StoryLoader.h.

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/core/ScriptedEvent.h"
#include "game/core/StepRunner.h"
#include "game/level/StoryLinks.h"

namespace engine {
class Camera;
class GameObject;
class ParticleEmitter;
class Prefab;
class RenderTexture;
class Sprite;
class SpriteRenderer;
class Texture;
class Transform;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

namespace game {

class DiaryPage;

class StoryData : public engine::Component {
 public:
  // The photo of the finished story, as its camera frames the stage.
  static constexpr glm::ivec2 PHOTO_SIZE{1280, 720};
  // Height in stage units of the player's doll picture (and of the friend's
  // once enlarged by FRIEND_SCALE).
  static constexpr float MODEL_PHOTO_HEIGHT = 13.5f;
  static constexpr float FRIEND_SCALE = 2.0f;

  static constexpr float MOVE_IN_SECONDS = 2.0f;
  static constexpr glm::vec3 STAGE_POS{0.0f, 0.0f, 0.0f};
  // Where the story stops in the layout with a medium rectangle in play.
  static constexpr glm::vec3 STAGE_POS_WITH_MREC{0.0f, -10.0f, 0.0f};

  static constexpr float FLASH_IN_SECONDS = 0.1f;
  static constexpr float FLASH_OUT_SECONDS = 1.0f;
  static constexpr float AFTER_PHOTO_SECONDS = 1.0f;
  static constexpr float AFTER_MOVE_OUT_SECONDS = 1.5f;

  // The shrunken story lies on the diary's left page as its picture.
  static constexpr float MOVE_OUT_SECONDS = 1.0f;
  static constexpr float DIARY_SCALE = 0.245f;
  static constexpr glm::vec3 DIARY_POS{-8.25f, -4.5f, 0.0f};
  static constexpr float CAMERA_BACK_DELAY = 0.5f;
  static constexpr glm::vec3 CAMERA_HOME_POS{0.0f, 0.0f, -65.0f};

  StoryData();

  void SetLinks(StoryLinks links) { links_ = std::move(links); }
  const StoryLinks& Links() const { return links_; }

  // --- Dressing -----------------------------------------------------------------
  // The item sets of the fashion book for this story, in page order.
  const std::vector<std::string>& WearableSets() const { return wearableSets_; }
  void SetWearableSets(std::vector<std::string> setIds) { wearableSets_ = std::move(setIds); }
  // The goal line: the one of the player's language when there is one, else
  // the default.
  std::string GetTextGoal() const;
  void SetTextGoal(std::string text, std::vector<std::string> perLanguage);
  // As authored: the default line, and one line per language id.
  const std::string& TextGoal() const { return textGoal_; }
  const std::vector<std::string>& TextGoalData() const { return textGoalData_; }
  // The goal's picture on the goal tag; may be empty.
  const std::shared_ptr<engine::Sprite>& IconGoal() const { return iconGoal_; }
  void SetIconGoal(std::shared_ptr<engine::Sprite> icon) { iconGoal_ = std::move(icon); }
  // Camera z while the story plays.
  float CamZ() const { return camZ_; }
  void SetCamZ(float z) { camZ_ = z; }

  // The opening dialog, played by the level before dressing while
  // IsTalkStart is set.
  bool IsTalkStart() const { return isTalkStart_; }
  void SetIsTalkStart(bool talk) { isTalkStart_ = talk; }
  const std::vector<ScriptedEvent>& EventTalkStart() const { return eventTalkStart_; }
  void SetEventTalkStart(std::vector<ScriptedEvent> steps) { eventTalkStart_ = std::move(steps); }

  // --- The stage (authored references into the story's own tree) ---------------
  engine::Camera* PhotoCamera() const;
  void SetPhotoCamera(engine::Camera* camera);
  engine::Transform* Misc() const;
  void SetMisc(engine::Transform* misc);
  engine::ui::CanvasGroup* Flash() const;
  void SetFlash(engine::ui::CanvasGroup* flash);
  engine::SpriteRenderer* Model() const;
  void SetModel(engine::SpriteRenderer* model);
  engine::SpriteRenderer* ModelFriend() const;
  void SetModelFriend(engine::SpriteRenderer* friendDoll);
  engine::SpriteRenderer* Preview() const;
  void SetPreview(engine::SpriteRenderer* preview);
  engine::Transform* LayerSwitch() const;
  void SetLayerSwitch(engine::Transform* layerSwitch);
  engine::ParticleEmitter* UnlockEffect() const;
  void SetUnlockEffect(engine::ParticleEmitter* effect);
  engine::ParticleEmitter* HighlightEffect() const;
  void SetHighlightEffect(engine::ParticleEmitter* effect);

  // The templates of the story's diary pages: the left, then the right with
  // the story's text. Made as hidden children when the story wakes.
  using PageTemplates = std::vector<std::shared_ptr<const engine::Prefab>>;
  const PageTemplates& DiaryPageTemplates() const { return diaryPageTemplates_; }
  void SetDiaryPageTemplates(PageTemplates templates) {
    diaryPageTemplates_ = std::move(templates);
  }
  // The story's two pages (left, right); an entry is null when the story has
  // no such page or the diary has taken it and let it go.
  std::array<DiaryPage*, 2> GetPageData() const;
  // The same as objects.
  std::array<engine::GameObject*, 2> PageObjects() const;

  // --- Steps --------------------------------------------------------------------
  // The story's own steps, in play order.
  const std::vector<ScriptedEvent>& ScriptedEvents() const { return runner_.Steps(); }
  void SetScriptedEvents(std::vector<ScriptedEvent> steps) { runner_.SetSteps(std::move(steps)); }
  int CurrentEventIndex() const { return runner_.CurrentIndex(); }
  void SetCurrentEventIndex(int index) { runner_.SetCurrentIndex(index); }
  // Every step has been played.
  bool IsOver() const;

  // Starts the current step.
  void TriggerCurrentEvent();
  // The current step has ended: the next one starts, or, after the last, the
  // story photographs itself into the diary.
  void GetNextEvent();
  // The current step's prop waits for a tap again (the story-complete popup
  // closed in the middle of the story).
  void SetClickItem();

  // --- The doll pictures ------------------------------------------------------------
  // The player's finished doll, drawn by the doll picture; the photo is
  // portrait.
  void SetModelPhoto(std::shared_ptr<engine::Texture> photo);
  // The friend doll dressed in the middle of the story.
  void SetFriendPhoto(std::shared_ptr<engine::Texture> photo);
  glm::vec3 ModelPos() const;
  engine::Transform* TransformModel() const;

  // --- The flow -----------------------------------------------------------------------
  // Slides the story down into the view, then calls `done`.
  void MoveIn(std::function<void()> done);
  // Shows the doll picture and starts the first step.
  void AttachModel();
  // Enlarges the friend picture, hides its placeholder and shows or hides it.
  void AttachModelStoryMid(bool active);
  // The flash, the photo into Texture(), the diary, the slide out.
  void CaptureImage();
  // Shrinks the story onto the diary's left page and sends the camera home.
  void MoveOut();
  // The story's photo; null before CaptureImage.
  const std::shared_ptr<engine::RenderTexture>& Texture() const { return texture_; }

  // --- Diary ---------------------------------------------------------------------------
  // Shows or hides both diary pages (nothing with fewer than two).
  void ShowDiaryPage(bool isShow);
  // Redraws page 0 before the diary turns forward, page 1 before it turns
  // back.
  void SetUpFlipDiary(bool isNext);

  // --- Effects -------------------------------------------------------------------------
  void FillEffect();
  void ShowUnlocked();
  void ShowUnlockEffect() { FillEffect(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void TakeMainCamera();
  void MakeDiaryPages();
  void ListenToTargets(const std::vector<ScriptedEvent>& steps);
  void CheckTap();
  void OnStepsOver();
  void PlayFlash();
  engine::Routine TakePhoto();
  void RenderPhoto();
  void HideStage();
  void StartPageText();
  // The diary page at `index` (0 left, 1 right); null when there is none.
  DiaryPage* PageAt(size_t index) const;
  void UpdatePageTexture(size_t index);

  StoryLinks links_;
  std::vector<std::string> wearableSets_;
  std::string textGoal_;
  std::vector<std::string> textGoalData_;
  std::shared_ptr<engine::Sprite> iconGoal_;
  float camZ_ = -65.0f;
  bool isTalkStart_ = false;
  std::vector<ScriptedEvent> eventTalkStart_;
  StepRunner runner_;

  engine::Handle<engine::Camera> cam_;
  engine::Handle<engine::Camera> camera_;
  engine::Handle<engine::GameObject> misc_;
  engine::Handle<engine::ui::CanvasGroup> flash_;
  engine::Handle<engine::SpriteRenderer> model_;
  engine::Handle<engine::SpriteRenderer> modelFriend_;
  engine::Handle<engine::SpriteRenderer> preview_;
  engine::Handle<engine::GameObject> layerSwitch_;
  engine::Handle<engine::ParticleEmitter> unlockEffect_;
  engine::Handle<engine::ParticleEmitter> highlightEffect_;
  PageTemplates diaryPageTemplates_;
  std::vector<engine::Handle<engine::GameObject>> pages_;
  std::shared_ptr<engine::RenderTexture> texture_;
};

}  // namespace game
