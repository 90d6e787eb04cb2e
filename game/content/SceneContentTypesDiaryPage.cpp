/*
 * Describes the fields of a diary page and checks that a written page is complete in each
 * language. Lines come from two places: the page's own list, which serves as the default, and one
 * holder per language, whose children carry the lines. The check counts both, lets a page without
 * words pass, and then goes through the languages twice, first for lines and then for narration.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/audio/VoiceLines.h"
#include "game/book/WorldLabel.h"
#include "game/content/SceneContentTypesParts.h"
#include "game/diary/DiaryPage.h"
#include "game/diary/FillText.h"
#include "game/localization/Languages.h"
#include "game/localization/StaticTextSO.h"

namespace game::scene_types {
namespace {

// The words of a line as authored: its label's text.
bool HasWords(const FillText* line) {
  if (!line) return false;
  // Text set on the line itself is enough, so the label is asked only when there is none. A
  // missing line, or one with neither text nor label, has no words.
  if (!line->TextToWrite().empty()) return true;
  const WorldLabel* label = line->Label();
  return label && !label->Text().empty();
}

// Counts direct children only, so lines nested deeper are not found. A null holder counts as zero,
// which lets an empty entry in the holder list be reported instead of crashing.
int LinesUnder(const engine::Transform* holder) {
  int lines = 0;
  if (!holder) return 0;
  for (const engine::Transform* child : holder->children()) {
    if (HasWords(child->gameObject().GetComponent<FillText>())) ++lines;
  }
  return lines;
}

// A page that is written (it has lines) must have lines and a narration for
// every language: without lines the diary would wait for ever, and a
// narration of another language's folder would read the wrong words.
void CheckWrittenPage(const DiaryPage& page, engine::ValidationReport& report) {
  const std::vector<engine::Transform*> holders = page.DiaryTextDataHolder();
  int defaultLines = 0;
  for (const FillText* line : page.AllText()) defaultLines += HasWords(line) ? 1 : 0;
  int holderLines = 0;
  for (const engine::Transform* holder : holders) holderLines += LinesUnder(holder);
  // Narration is not checked either for such a page.
  if (defaultLines == 0 && holderLines == 0) return;  // a page of pictures only

  for (int id = 0; id < language::COUNT; ++id) {
    // Holders are matched to languages by position. Say there are three languages and two holders
    // with lines: ids 0 and 1 pass, and id 2 passes only if the page has default lines. A holder
    // that is present but has no lines is an error even when default lines exist.
    const bool hasHolder = id < static_cast<int>(holders.size());
    if (hasHolder && LinesUnder(holders[static_cast<size_t>(id)]) == 0) {
      report.Error(fmt::format("diaryTextDataHolder[{}]", id),
                   fmt::format("no lines to write in {}", language::NameOf(id)));
    } else if (!hasHolder && defaultLines == 0) {
      // Names the list without an index, because the list has no entry for this language.
      report.Error("diaryTextDataHolder",
                   fmt::format("no lines to write in {}", language::NameOf(id)));
    }
  }
  const std::vector<std::string>& narration = page.AudioData();
  for (int id = 0; id < language::COUNT; ++id) {
    const std::string field = fmt::format("audioData[{}]", id);
    // The size is tested first, so a short list is never indexed past its end. A missing entry and
    // an empty one are reported alike, and the continue keeps the folder check from reading a clip
    // that is not there.
    if (id >= static_cast<int>(narration.size()) || narration[static_cast<size_t>(id)].empty()) {
      report.Error(field, fmt::format("no narration in {}", language::NameOf(id)));
      continue;
    }
    const std::string& clip = narration[static_cast<size_t>(id)];
    const std::string folder = VoiceLines::FolderOf(id);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test. A
    // clip that has the folder's name further along its path still fails.
    if (clip.rfind(folder, 0) != 0) {
      report.Error(field, fmt::format("\"{}\" is not a {} voice (they are under \"{}\")", clip,
                                      language::NameOf(id), folder));
    }
  }
}

}  // namespace

void RegisterDiaryPage(engine::ComponentRegistry& types) {
  types.RegisterComponent<DiaryPage>("DiaryPage")
      .Field("pageIndex", &DiaryPage::PageIndex, &DiaryPage::SetPageIndex)
      .Field(
          "camera", [](const DiaryPage& page) { return page.PageCamera(); },
          [](DiaryPage& page, engine::Camera* camera) { page.SetPageCamera(camera); })
      .Field(
          "allText", [](const DiaryPage& page) { return page.AllText(); },
          [](DiaryPage& page, std::vector<FillText*> lines) { page.SetAllText(std::move(lines)); })
      .Field("audioData", &DiaryPage::AudioData, &DiaryPage::SetAudioData)
      .Field(
          "diaryTextDataHolder", [](const DiaryPage& page) { return page.DiaryTextDataHolder(); },
          [](DiaryPage& page, std::vector<engine::Transform*> holders) {
            page.SetDiaryTextDataHolder(std::move(holders));
          })
      .Field(
          "process", [](const DiaryPage& page) { return page.Process(); },
          [](DiaryPage& page, engine::Transform* cover) { page.SetProcess(cover); })
      .Field(
          "bg", [](const DiaryPage& page) { return page.Bg(); },
          [](DiaryPage& page, engine::SpriteRenderer* bg) { page.SetBg(bg); })
      .Field("titleImages", &DiaryPage::TitleImages, &DiaryPage::SetTitleImages)
      .Field(
          "title", [](const DiaryPage& page) { return page.Title(); },
          [](DiaryPage& page, engine::SpriteRenderer* title) { page.SetTitle(title); })
      .Field("titleText", &DiaryPage::TitleText, &DiaryPage::SetTitleText)
      .Field(
          "titleLabel", [](const DiaryPage& page) { return page.TitleLabel(); },
          [](DiaryPage& page, WorldLabel* label) { page.SetTitleLabel(label); });
  types.AddValidator<DiaryPage>("DiaryPage",
                                [](const DiaryPage& page, engine::ValidationReport& report) {
                                  // A missing camera does not end the validation, so the author
                                  // sees the errors about lines and narration in the same run.
                                  if (!page.PageCamera())
                                    report.Error("camera", "the page renders itself with it");
                                  CheckWrittenPage(page, report);
                                });
}

}  // namespace game::scene_types
