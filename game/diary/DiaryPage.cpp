/*
 * Drives one page through its language, its writing and its picture. ChangeLanguageData builds
 * allDiaryText_, the list that the writing walks with currentText_ as its cursor: the hand travels
 * to a line, the line types while the hand crosses it, and the end of that stroke starts the next
 * line or finishes the page. Each finished page or lifted cover asks for a new render through
 * UpdateTexture, which a hidden page puts off until OnEnable. The hand and cover callbacks finish
 * later than the call that made them, so they hold a handle to the page and do nothing once it is
 * gone.
 */
#include "game/diary/DiaryPage.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/gfx/Image.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/TextLayout.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/audio/SFXManager.h"
#include "game/audio/VoiceLines.h"
#include "game/book/WorldLabel.h"
#include "game/core/AdServices.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/core/UserData.h"
#include "game/diary/DiaryController.h"
#include "game/diary/FillText.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"
#include "game/localization/StaticTextSO.h"
#include "services/ads/AppOpenAds.h"

namespace game {

namespace {

// Keeps the order and the null entries, so an index means the same element before and after the
// conversion.
template <class T>
std::vector<engine::Handle<T>> HandlesOf(const std::vector<T*>& pointers) {
  std::vector<engine::Handle<T>> handles;
  handles.reserve(pointers.size());
  for (T* pointer : pointers) handles.emplace_back(pointer);
  return handles;
}

// A handle whose object has gone yields a null entry rather than being dropped, so callers must
// test each pointer.
template <class T>
std::vector<T*> PointersOf(const std::vector<engine::Handle<T>>& handles) {
  std::vector<T*> pointers;
  pointers.reserve(handles.size());
  for (const engine::Handle<T>& handle : handles) pointers.push_back(handle.get());
  return pointers;
}

// Does nothing unless the game manager exists and has the in-game MREC switched on; missing ad
// services are passed over as well.
void ShowMrecInGame(bool show) {
  const GameManager* manager = GameManager::Instance();
  if (!manager || !manager->isMrecInGame()) return;
  if (AdServices* services = AdServices::Find()) services->appOpenAds().ShowMrec(show);
}

// A path the player's data folder holds: relative, and never climbing out.
bool StaysInsideFolder(const std::filesystem::path& path) {
  // On Windows "C:x" and "\x" both count as relative, so the root name and root directory are
  // tested besides is_absolute().
  if (path.empty() || path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
    return false;
  }
  // Compared part by part: "a/../b.png" is refused although it would end inside the folder, while
  // a file named "a..b.png" passes.
  for (const std::filesystem::path& part : path) {
    if (part == "..") return false;
  }
  return true;
}

// The largest size, up to the style's, at which `words` fit the label's box.
int FittingPixelSize(const WorldLabel& label, const std::string& words) {
  // Works on a copy of the label's style and takes off one pixel at a time, judging by width
  // alone. It stops at 1 even when the words are still too wide.
  engine::TextStyle style = label.Style();
  while (style.pixelSize > 1 && engine::MeasureText(words, style).x > label.BoxPixels().x) {
    --style.pixelSize;
  }
  return style.pixelSize;
}

}  // namespace

// --- Content ---------------------------------------------------------------------------

engine::Camera* DiaryPage::PageCamera() const {
  return camera_.get();
}
void DiaryPage::SetPageCamera(engine::Camera* camera) {
  camera_ = engine::Handle<engine::Camera>(camera);
}
std::vector<FillText*> DiaryPage::AllText() const {
  return PointersOf(allText_);
}
// Takes effect at the next ChangeLanguageData, because the writing reads allDiaryText_ and not
// this list.
void DiaryPage::SetAllText(std::vector<FillText*> lines) {
  allText_ = HandlesOf(lines);
}
std::vector<engine::Transform*> DiaryPage::DiaryTextDataHolder() const {
  std::vector<engine::Transform*> holders;
  for (const auto& holder : diaryTextDataHolder_) {
    holders.push_back(holder ? &holder->transform() : nullptr);
  }
  return holders;
}
// A null holder keeps its slot: the position is the language id, and dropping one would shift all
// later languages.
void DiaryPage::SetDiaryTextDataHolder(std::vector<engine::Transform*> holders) {
  diaryTextDataHolder_.clear();
  for (engine::Transform* holder : holders) {
    diaryTextDataHolder_.emplace_back(holder ? &holder->gameObject() : nullptr);
  }
}
engine::Transform* DiaryPage::Process() const {
  return process_ ? &process_->transform() : nullptr;
}
void DiaryPage::SetProcess(engine::Transform* cover) {
  process_ = engine::Handle<engine::GameObject>(cover ? &cover->gameObject() : nullptr);
}
engine::SpriteRenderer* DiaryPage::Bg() const {
  return bg_.get();
}
void DiaryPage::SetBg(engine::SpriteRenderer* bg) {
  bg_ = engine::Handle<engine::SpriteRenderer>(bg);
}
void DiaryPage::SetTitleImages(std::vector<std::shared_ptr<engine::Sprite>> images) {
  titleImages_ = std::move(images);
}
engine::SpriteRenderer* DiaryPage::Title() const {
  return title_.get();
}
void DiaryPage::SetTitle(engine::SpriteRenderer* title) {
  title_ = engine::Handle<engine::SpriteRenderer>(title);
}
WorldLabel* DiaryPage::TitleLabel() const {
  return titleLabel_.get();
}
void DiaryPage::SetTitleLabel(WorldLabel* label) {
  titleLabel_ = engine::Handle<WorldLabel>(label);
}

void DiaryPage::AttachDiary(DiaryController* controller) {
  controller_ = engine::Handle<DiaryController>(controller);
}
DiaryController* DiaryPage::Controller() const {
  return controller_.get();
}

// --- Life ----------------------------------------------------------------------------------

void DiaryPage::Awake() {
  // The first build is made directly, without waiting for a language event. The listener below
  // captures the bare page, so it must not outlive it; OnDestroy ends it through language_.
  ChangeLanguageData();
  language_ = LanguageEvent::StartListening(LanguageEvent::CHANGE_LANGUAGE,
                                            [this] { ChangeLanguageData(); });
}

void DiaryPage::OnEnable() {
  if (renderWhenShown_) UpdateTexture();
}

void DiaryPage::Start() {
  // A page of no story has nothing to unlock.
  if (pageIndex_ == 0) ShowProcess(false);
}

void DiaryPage::OnDestroy() {
  LanguageEvent::StopListening(LanguageEvent::CHANGE_LANGUAGE, language_);
  if (process_) engine::tween::Kill(*process_);
}

void DiaryPage::ChangeLanguageData() {
  const int languageId = UserData::LanguageId();
  allDiaryText_.clear();
  // With three holders and language id 1, holders 0 and 2 are hidden and 1 is shown. Id 3 or -1
  // falls through to allText_ and leaves the holders as they were.
  if (!diaryTextDataHolder_.empty() && languageId >= 0 &&
      languageId < static_cast<int>(diaryTextDataHolder_.size())) {
    for (size_t i = 0; i < diaryTextDataHolder_.size(); ++i) {
      if (engine::GameObject* holder = diaryTextDataHolder_[i].get()) {
        holder->SetActive(static_cast<int>(i) == languageId);
      }
    }
    // Direct children that carry a FillText become the lines, in child order, which is the order
    // they are written in. An empty slot leaves the list empty, and StartShowText then returns at
    // once.
    if (engine::GameObject* holder = diaryTextDataHolder_[static_cast<size_t>(languageId)].get()) {
      for (engine::Transform* child : holder->transform().children()) {
        if (auto* line = child->gameObject().GetComponent<FillText>())
          allDiaryText_.emplace_back(line);
      }
    }
  } else {
    allDiaryText_ = allText_;
  }
  // Must follow the rebuilding of the list, since the common size is worked out from all its
  // lines.
  EvenLineSizes();
  if (engine::SpriteRenderer* title = title_.get(); title && !titleImages_.empty()) {
    // An id past the last picture uses picture 0. So does a negative one, because the cast turns
    // it into a huge number.
    const size_t index =
        static_cast<size_t>(languageId) < titleImages_.size() ? static_cast<size_t>(languageId) : 0;
    title->setSprite(titleImages_[index]);
  }
  if (WorldLabel* label = titleLabel_.get(); label && titleText_) {
    std::string text(titleText_->TextFor(languageId));
    // The title keeps its own face while that face has the letters.
    if (!titleFontTaken_) {
      // Read once, before the first replacement. Reading it again at a later language change could
      // pick up the substitute face of the previous language, and the title would never return to
      // its own.
      titleFont_ = label->Font();
      titleFontTaken_ = true;
    }
    const Localization* localization = Localization::Instance();
    engine::Font font = localization ? localization->FontCovering(titleFont_, text) : titleFont_;
    label->SetTextAndFont(std::move(text), std::move(font));
  }
}

void DiaryPage::EvenLineSizes() {
  // A line too long for its box would be set smaller than the others; the
  // whole page takes the size of its longest line instead, so it reads as
  // one hand's writing.
  int size = 0;
  // First pass: find the smallest fitting size, with 0 meaning none found yet. Lines that fit at
  // 40, 36 and 40 give 36.
  for (const engine::Handle<FillText>& handle : allDiaryText_) {
    const FillText* line = handle.get();
    const WorldLabel* label = line ? line->Label() : nullptr;
    if (!label) continue;
    // A line that has not woken yet still has its words on its label.
    const std::string& words = line->TextToWrite().empty() ? label->Text() : line->TextToWrite();
    if (words.empty()) continue;
    const int fitting = FittingPixelSize(*label, words);
    size = size == 0 ? fitting : std::min(size, fitting);
  }
  if (size == 0) return;
  // Second pass: give that size to each label, wordless lines included. The result is never above
  // the present size of a label with words, so for those labels repeated calls can only keep or
  // lower it.
  for (const engine::Handle<FillText>& handle : allDiaryText_) {
    WorldLabel* label = handle ? handle->Label() : nullptr;
    if (!label || label->Style().pixelSize == size) continue;
    engine::TextStyle style = label->Style();
    style.pixelSize = size;
    label->SetStyle(std::move(style));
  }
}

// --- Cover -------------------------------------------------------------------------------

void DiaryPage::ShowProcess(bool isShow) {
  engine::GameObject* cover = process_.get();
  if (!cover) return;
  // A reveal may still be running; its slide and fades are stopped so that they do not overwrite
  // the position and alpha set here.
  engine::tween::Kill(*cover);
  cover->SetActive(isShow);
  // A finished reveal leaves the cover at height 10.2 with alpha 0, so both are put back, or a
  // cover shown again would be out of place and invisible.
  cover->transform().setLocalPosition({0.0f, PROCESS_REST_Y, 0.0f});
  for (engine::SpriteRenderer* drawing :
       cover->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    engine::tween::Kill(*drawing);
    glm::vec4 color = drawing->color();
    color.w = 1.0f;
    drawing->setColor(color);
  }
}

bool DiaryPage::IsProcessShown() const {
  const engine::GameObject* cover = process_.get();
  return cover && cover->activeSelf();
}

void DiaryPage::ProcessStoryPage(float time) {
  StartCoroutine(RevealStory(time));
}

engine::Routine DiaryPage::RevealStory(float time) {
  co_await engine::WaitForSeconds(time);
  // Looked up after the wait, as the cover may have gone in the meantime.
  engine::GameObject* cover = process_.get();
  if (!cover) co_return;
  const engine::Handle<DiaryPage> self(this);
  engine::tween::LocalMove(cover->transform(), {0.0f, POS_MOVE_PROCESS, 0.0f},
                           PROCESS_SLIDE_SECONDS)
      .OnComplete([self] {
        DiaryPage* page = self.get();
        if (!page) return;
        // The cover is switched off before the render is requested, so the new picture shows the
        // page without it.
        if (engine::GameObject* lifted = page->process_.get()) lifted->SetActive(false);
        if (SFXManager* sfx = SFXManager::Instance()) {
          sfx->PlaySound(Configs::SOUND_INDEX::STORY_UNLOCKED, 1.0f);
        }
        page->UpdateTexture();
      });
  // The cover fades as it lifts, so it leaves the page rather than vanishing
  // half-way up.
  for (engine::SpriteRenderer* drawing : cover->GetComponentsInChildren<engine::SpriteRenderer>()) {
    engine::tween::Fade(*drawing, 0.0f, PROCESS_SLIDE_SECONDS);
  }
}

// --- Texture ------------------------------------------------------------------------------

void DiaryPage::UpdateTexture() {
  // The texture exists from now on, so it can be handed out (the turning
  // sheet) before the picture is drawn into it.
  if (!texture_) texture_ = engine::RenderTexture::Create({TEXTURE_WIDTH, TEXTURE_HEIGHT});
  if (!isActiveAndEnabled()) {
    // A hidden page draws nothing; it is rendered once it is shown.
    renderWhenShown_ = true;
    return;
  }
  renderWhenShown_ = false;
  StartCoroutine(GenerateTexture());
}

// Waiting for the end of the frame lets changes made later in the same frame, such as new words or
// sprites, get into the picture.
engine::Routine DiaryPage::GenerateTexture() {
  co_await engine::WaitForEndOfFrame();
  RenderNow();
}

void DiaryPage::RenderNow() {
  if (!texture_) texture_ = engine::RenderTexture::Create({TEXTURE_WIDTH, TEXTURE_HEIGHT});
  engine::Camera* camera = camera_.get();
  engine::RenderSystem* render = world().render();
  // Without a camera or render system the texture exists but receives no picture, and renderCount_
  // stays as it was.
  if (!camera || !render) return;
  // The camera's object is shown only for the picture, so it never draws on
  // the screen; its view covers the page whatever the page is scaled by.
  engine::GameObject& cameraObject = camera->gameObject();
  cameraObject.SetActive(true);
  // The absolute value keeps the view size positive when the page is mirrored by a negative scale.
  const float pageScale = std::abs(camera->transform().lossyScale().y);
  // Half the page height in world units: 1820 * 0.5 / 80 = 11.375 at scale 1, or 5.6875 for a page
  // at half scale.
  camera->setOrthographicSize(static_cast<float>(TEXTURE_HEIGHT) * 0.5f / PIXELS_PER_UNIT *
                              pageScale);
  render->RenderCameraOnce(*camera, *texture_);
  cameraObject.SetActive(false);
  ++renderCount_;
}

// --- Writing ---------------------------------------------------------------------------------

void DiaryPage::StartShowText() {
  if (allDiaryText_.empty()) return;
  if (!controller_) {
    spdlog::warn("Diary page {} is in no diary: nothing is written", pageIndex_);
    return;
  }
  ShowMrecInGame(true);
  const int languageId = UserData::LanguageId();
  // A language without an entry in audioData_ is written in silence.
  if (languageId >= 0 && languageId < static_cast<int>(audioData_.size())) {
    SFXManager* sfx = SFXManager::Instance();
    // A narration that was not made is not heard; the page is written anyway.
    const std::string& narration = audioData_[static_cast<size_t>(languageId)];
    if (auto clip = VoiceLines::Load(narration); clip && sfx) {
      spdlog::debug("Diary page {}: the narrator reads {}", pageIndex_, narration);
      sfx->PlayDialog(std::move(clip));
    }
  }
  // The cursor goes back to the first line and every line is blanked before the hand starts, so
  // words from an earlier showing do not stand below the line being written.
  currentText_ = 0;
  for (const engine::Handle<FillText>& line : allDiaryText_) {
    if (FillText* text = line.get()) text->ResetFillText();
  }
  GetNextText();
}

// Runs after currentText_ has moved past the line just done. With three lines it is 3 after the
// last stroke, which equals the list size and ends the page.
void DiaryPage::WriteNextOrFinish() {
  if (currentText_ < static_cast<int>(allDiaryText_.size())) {
    GetNextText();
  } else {
    OnPageWritten();
  }
}

void DiaryPage::GetNextText() {
  DiaryController* diary = controller_.get();
  // The list is rebuilt on a language change, possibly while the hand is moving, so the cursor is
  // checked against its present size.
  if (!diary || currentText_ >= static_cast<int>(allDiaryText_.size())) return;
  FillText* line = allDiaryText_[static_cast<size_t>(currentText_)].get();
  if (!line) {
    // A line that has gone is skipped.
    ++currentText_;
    // This calls back into GetNextText, but each round has advanced the cursor, so a run of
    // missing lines ends at OnPageWritten at the latest.
    WriteNextOrFinish();
    return;
  }
  const engine::Handle<DiaryPage> self(this);
  // The cursor stays on this line during the move; ShowText advances it when the hand arrives.
  diary->MoveHand(line->LineStart(), MOVE_TO_LINE_SECONDS, [self] {
    if (DiaryPage* page = self.get()) page->ShowText();
  });
}

void DiaryPage::ShowText() {
  DiaryController* diary = controller_.get();
  if (!diary || currentText_ >= static_cast<int>(allDiaryText_.size())) return;
  FillText* line = allDiaryText_[static_cast<size_t>(currentText_)].get();
  // Advanced before the stroke begins, so that its completion finds the next line and not this one
  // again.
  ++currentText_;
  if (!line) {
    WriteNextOrFinish();
    return;
  }
  // Typing and stroke start together and are timed alike by GetPath, but it is the end of the
  // stroke, not of the typing, that leads on to the next line.
  line->ShowContent();
  const PathData path = line->GetPath();
  const engine::Handle<DiaryPage> self(this);
  diary->WriteAction(path.Destination, path.Duration, [self] {
    if (DiaryPage* page = self.get()) page->WriteNextOrFinish();
  });
}

void DiaryPage::OnPageWritten() {
  // Only the step to the next story waits for the narrator; the texture with the written lines is
  // requested right away.
  StartCoroutine(CheckCompleteAudio());
  currentText_ = 0;
  UpdateTexture();
}

engine::Routine DiaryPage::CheckCompleteAudio() {
  // The sound manager is looked up at each check, and its absence counts as silence, so a game
  // without sound still continues.
  co_await engine::WaitWhile([] {
    const SFXManager* sfx = SFXManager::Instance();
    return sfx && sfx->IsDialogPlaying();
  });
  if (DiaryController* diary = controller_.get()) diary->ContinueStory();
}

// --- Place and background -------------------------------------------------------------------

void DiaryPage::SetPosition() {
  // DiscardPage returns the page to this local position; if none was ever stored, that is the
  // local origin.
  position_ = transform().localPosition();
}

void DiaryPage::DiscardPage() {
  transform().setLocalPosition(position_);
}

void DiaryPage::LoadImageToBgStory(const std::string& path) {
  // A failed load gives a null sprite, which is set too, so the previous story's picture does not
  // remain.
  if (engine::SpriteRenderer* bg = bg_.get()) bg->setSprite(LoadSprite(path));
}

std::shared_ptr<engine::Sprite> DiaryPage::LoadSprite(const std::string& path) {
  if (path.empty()) return nullptr;
  const std::filesystem::path relative(path);
  if (!StaysInsideFolder(relative)) {
    spdlog::warn("Diary picture '{}' is not inside the data folder", path);
    return nullptr;
  }
  const engine::World* world = GameWorld::Find();
  if (!world || world->dataFolder().empty()) return nullptr;
  const std::filesystem::path file = world->dataFolder() / relative;
  std::error_code error;
  // The overload with an error code reports a failed lookup as false instead of throwing.
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  std::optional<engine::Image> picture = engine::Image::Load(file);
  if (!picture) return nullptr;
  // Uses the page's own scale of 80 pixels to a unit, so a picture 400 pixels wide spans 5 units.
  return engine::Sprite::Create(
      engine::Texture::FromImage(std::move(*picture), {.keepCpuCopy = false}), PIXELS_PER_UNIT);
}

}  // namespace game
