#pragma once
// One side of the diary's open spread. Each story carries two: a left page
// with the story's title and a framed place where the story's photo lies,
// and a right page whose handwritten lines the diary's pen hand writes out
// after the story has played, while a narrator reads them.
//
// The lines are FillTexts under one holder object per language (holder i is
// language id i; only the current language's holder is shown), or, for a
// page without holders, the lines of `allText`. A page renders itself with
// its own camera into a texture (Texture): the picture the diary's turning
// sheet shows. A page of a story not reached yet carries a locked cover
// (`process`) that slides off when the story is revealed.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Routine.h"
#include "engine/text/Font.h"

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class DiaryController;
class FillText;
class StaticTextSO;
class WorldLabel;

class DiaryPage : public engine::Component {
 public:
  // The page picture: 1248 x 1820 pixels, the page drawn at PIXELS_PER_UNIT.
  static constexpr int TEXTURE_WIDTH = 1248;
  static constexpr int TEXTURE_HEIGHT = 1820;
  static constexpr float PIXELS_PER_UNIT = 80.0f;
  // The pen hand's move to the start of each line, pen up.
  static constexpr float MOVE_TO_LINE_SECONDS = 0.5f;
  // Where the cover rests over the page, and the height it slides up to
  // when its story is revealed.
  static constexpr float PROCESS_REST_Y = 3.0f;
  static constexpr float POS_MOVE_PROCESS = 10.2f;
  static constexpr float PROCESS_SLIDE_SECONDS = 0.5f;

  // --- Content -------------------------------------------------------------------
  // The story number of the page (1-based); 0 for a page of no story.
  int PageIndex() const { return pageIndex_; }
  void SetPageIndex(int index) { pageIndex_ = index; }
  engine::Camera* PageCamera() const;
  void SetPageCamera(engine::Camera* camera);
  std::vector<FillText*> AllText() const;
  void SetAllText(std::vector<FillText*> lines);
  // The narration, one voice path ("Voice/<code>/<clip>") per language id.
  const std::vector<std::string>& AudioData() const { return audioData_; }
  void SetAudioData(std::vector<std::string> paths) { audioData_ = std::move(paths); }
  std::vector<engine::Transform*> DiaryTextDataHolder() const;
  void SetDiaryTextDataHolder(std::vector<engine::Transform*> holders);
  engine::Transform* Process() const;
  void SetProcess(engine::Transform* cover);
  engine::SpriteRenderer* Bg() const;
  void SetBg(engine::SpriteRenderer* bg);
  // The title as pictures, one per language id, drawn by `title`.
  const std::vector<std::shared_ptr<engine::Sprite>>& TitleImages() const { return titleImages_; }
  void SetTitleImages(std::vector<std::shared_ptr<engine::Sprite>> images);
  engine::SpriteRenderer* Title() const;
  void SetTitle(engine::SpriteRenderer* title);
  // The title as words in every language, painted on `titleLabel`.
  const std::shared_ptr<const StaticTextSO>& TitleText() const { return titleText_; }
  void SetTitleText(std::shared_ptr<const StaticTextSO> text) { titleText_ = std::move(text); }
  WorldLabel* TitleLabel() const;
  void SetTitleLabel(WorldLabel* label);

  // --- The diary ---------------------------------------------------------------------
  void AttachDiary(DiaryController* controller);
  DiaryController* Controller() const;
  const std::shared_ptr<engine::RenderTexture>& Texture() const { return texture_; }
  // Pictures rendered into Texture so far.
  int RenderCount() const { return renderCount_; }

  // The lines to write in the current language, in writing order.
  const std::vector<engine::Handle<FillText>>& DiaryText() const { return allDiaryText_; }
  int CurrentText() const { return currentText_; }
  // Rebuilds the lines and the title for the player's language.
  void ChangeLanguageData();

  // Shows or hides the locked cover, at its resting place.
  void ShowProcess(bool isShow);
  bool IsProcessShown() const;
  // Renders the page into Texture at the end of this frame; a hidden page
  // when it is shown again.
  void UpdateTexture();
  // Writes the page out: the narration starts, the diary's pen hand moves to
  // each line and crosses it while it is typed; once every line is written
  // and the narration is over, the diary continues to the next story.
  // Nothing happens for a page without lines or without a diary.
  void StartShowText();
  // The reveal of a newly unlocked page: after `time` seconds the cover
  // slides up and off, the unlock sound plays and the texture is rendered
  // again.
  void ProcessStoryPage(float time);

  void SetPosition();
  void DiscardPage();

  // The page's background picture from a PNG in the player's data folder
  // (`path` relative to it); nothing when the path is empty, leaves the
  // folder or names no readable image.
  void LoadImageToBgStory(const std::string& path);
  static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void EvenLineSizes();
  void WriteNextOrFinish();
  void GetNextText();
  void ShowText();
  void OnPageWritten();
  engine::Routine CheckCompleteAudio();
  engine::Routine GenerateTexture();
  engine::Routine RevealStory(float time);
  void RenderNow();

  int pageIndex_ = 0;
  engine::Handle<engine::Camera> camera_;
  std::vector<engine::Handle<FillText>> allText_;
  std::vector<std::string> audioData_;
  std::vector<engine::Handle<engine::GameObject>> diaryTextDataHolder_;
  engine::Handle<engine::GameObject> process_;
  engine::Handle<engine::SpriteRenderer> bg_;
  std::vector<std::shared_ptr<engine::Sprite>> titleImages_;
  engine::Handle<engine::SpriteRenderer> title_;
  std::shared_ptr<const StaticTextSO> titleText_;
  engine::Handle<WorldLabel> titleLabel_;
  engine::Font titleFont_;
  bool titleFontTaken_ = false;
  std::shared_ptr<engine::RenderTexture> texture_;
  int renderCount_ = 0;
  bool renderWhenShown_ = false;
  int currentText_ = 0;
  engine::Handle<DiaryController> controller_;
  std::vector<engine::Handle<FillText>> allDiaryText_;
  glm::vec3 position_{0.0f};
  engine::Subscription language_;
};

}  // namespace game
