/*
 * Opens a bubble out of its tail, types and speaks a line, and closes again before telling the
 * listener. Enabling takes the line and counts its characters, so the object must be active before
 * OnTrigger or OnManualShow. OnTrigger marks the bubble live and starts the opening tween, whose
 * end starts the Typing coroutine. A finished line and a tap both end in CompleteEvent, which
 * snaps to the open pose and starts the closing tweens. The live flag gates taps, typing and
 * completion, so one trigger leads to at most one report.
 */
#include "game/selection/DialogBubble.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/audio/SFXManager.h"
#include "game/audio/VoiceLines.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"
#include "game/ui/UIManager.h"

namespace game {

void DialogBubble::SetLabel(engine::ui::Text* label) {
  label_ = label;
  if (label) label->setMinFontSize(MIN_FONT_SIZE);
}

engine::ui::Text* DialogBubble::Label() const {
  return label_.get();
}

std::string_view DialogBubble::ShownText() const {
  if (const engine::ui::Text* label = label_.get()) return label->text();
  return {};
}

// Must run while the bubble has its open scale: on a shrunken bubble it would record zero as the
// scale to open to. saved_ keeps a later Awake from recording that zero too.
void DialogBubble::SaveData(const glm::vec3& tailTip) {
  engine::Transform& t = transform();
  scale_ = t.localScale();
  endPos_ = t.localPosition();
  startPos_ = tailTip;
  saved_ = true;
  t.setLocalScale(glm::vec3(0.0f));
}

void DialogBubble::SetTextLine(int textId) {
  lineSource_ = LineSource::Table;
  lineId_ = textId;
  TakeLine();
}

void DialogBubble::SetDialogLine(Configs::LOCALIZE_TYPE type, int localizeId) {
  lineSource_ = LineSource::Dialog;
  dialogType_ = type;
  lineId_ = localizeId;
  TakeLine();
}

// Without a Localization the last text stays; a dialog line that is not found becomes empty text
// with an empty voice path.
void DialogBubble::TakeLine() {
  if (lineSource_ == LineSource::Given) return;
  const Localization* localization = Localization::Instance();
  if (localization == nullptr) return;
  if (lineSource_ == LineSource::Table) {
    textToWrite_ = localization->GetStr(lineId_);
  } else {
    const std::optional<LocalizeInfo> line =
        localization->GetBoxChatLocalizeData(dialogType_, lineId_);
    textToWrite_ = line ? line->TextData : std::string();
    voicePath_ = line ? line->AudioData : std::string();
  }
  if (engine::ui::Text* label = label_.get()) label->setFont(localization->GetFont());
}

void DialogBubble::OnLanguageChanged() {
  if (lineSource_ == LineSource::Given) return;
  // Read before the counts change. A fully typed line stays full even if the new one is longer; a
  // partly typed one keeps its count, capped: 10 of 20 becomes 8 of 8 when the new line has 8
  // characters.
  const bool whole = currentCharIndex_ >= lastCharIndex_;
  TakeLine();
  lastCharIndex_ = static_cast<int>(engine::CharacterBoundaries(textToWrite_).size()) - 1;
  currentCharIndex_ = whole ? lastCharIndex_ : std::min(currentCharIndex_, lastCharIndex_);
  engine::ui::Text* label = label_.get();
  if (label == nullptr) return;
  label->setSizingText(textToWrite_);
  // A bubble on screen shows the new line as far as the old one was typed.
  if (!label->text().empty()) ShowTyped();
}

void DialogBubble::Awake() {
  if (!saved_) {
    scale_ = transform().localScale();
    endPos_ = startPos_ = transform().localPosition();
  }
  language_ = LanguageEvent::StartListening(LanguageEvent::CHANGE_LANGUAGE,
                                            [this] { OnLanguageChanged(); });
}

void DialogBubble::OnDestroy() {
  LanguageEvent::StopListening(LanguageEvent::CHANGE_LANGUAGE, language_);
}

void DialogBubble::OnEnable() {
  TakeLine();
  lastCharIndex_ =
      static_cast<int>(engine::CharacterBoundaries(textToWrite_).size()) - 1;  // minus the end
  currentCharIndex_ = 0;
  if (engine::ui::Text* label = label_.get()) {
    label->setSizingText(textToWrite_);  // one size while it types
    // The empty label also tells OnLanguageChanged that nothing is on show yet.
    label->setText("");
  }
  // Invisible until it is shown.
  transform().setLocalScale(glm::vec3(0.0f));
}

void DialogBubble::OnDisable() {
  isEnable_ = false;
  StopSpeaking();
  engine::tween::Kill(gameObject());
}

void DialogBubble::Update() {
  if (!isEnable_) return;
  const engine::Input& input = world().input();
  // The tap may land anywhere on the screen, but not on a button or a popup.
  const UIManager* ui = UIManager::Instance();
  if (ui && ui->IsShowPopup()) return;
  if (input.GetMouseButtonDown() && !Utils::IsOverUI()) CompleteEvent();
}

void DialogBubble::OnTrigger(const ScriptedEvent& /*se*/) {
  isEnable_ = true;
  currentCharIndex_ = 0;
  ShowTyped();
  Speak();
  OpenFromTail();
  engine::tween::Scale(transform(), scale_, OPEN_SECONDS)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([this] {
        if (isEnable_) StartCoroutine(Typing());
      });
}

// A 40-character line takes about 40 * 0.05 = 2 seconds, then stays 1.2 more. The limit is read
// afresh each round, so after a language change typing carries on to the new line's end.
engine::Routine DialogBubble::Typing() {
  while (currentCharIndex_ < lastCharIndex_) {
    co_await engine::WaitForSeconds(INTERVAL);
    currentCharIndex_ = std::min(currentCharIndex_ + SPEED, lastCharIndex_);
    ShowTyped();
  }
  co_await engine::WaitForSeconds(READ_SECONDS);
  if (speaking_) {
    // The voice has been running since OnTrigger, so this adds only the time by which it outlasts
    // typing and reading.
    co_await engine::WaitWhile([] {
      const SFXManager* sfx = SFXManager::Instance();
      return sfx && sfx->IsDialogPlaying();
    });
  }
  CompleteEvent();
}

// Without a clip or a sound manager speaking_ stays false: Typing then waits for no voice, and
// StopSpeaking leaves the dialog channel alone.
void DialogBubble::Speak() {
  std::shared_ptr<const engine::AudioClip> clip =
      lineSource_ == LineSource::Dialog ? VoiceLines::Load(voicePath_)
                                        : VoiceLines::Find(voiceClip_, UserData::LanguageId());
  SFXManager* sfx = SFXManager::Instance();
  if (!clip || !sfx) return;
  sfx->PlayDialog(std::move(clip));
  speaking_ = true;
}

void DialogBubble::StopSpeaking() {
  if (!speaking_) return;
  speaking_ = false;
  if (SFXManager* sfx = SFXManager::Instance()) sfx->StopDialog();
}

void DialogBubble::ShowTyped() {
  engine::ui::Text* label = label_.get();
  if (!label) return;
  if (currentCharIndex_ >= lastCharIndex_) {
    label->setText(textToWrite_);
    return;
  }
  // The untyped rest stays in the text, fully transparent, so the line
  // breaks do not move while the line is being typed.
  const std::vector<size_t> bounds = engine::CharacterBoundaries(textToWrite_);
  // The index has a boundary only if lastCharIndex_ was counted from the present text, as OnEnable
  // and OnLanguageChanged do.
  const size_t cut = bounds[static_cast<size_t>(currentCharIndex_)];
  std::string shown = textToWrite_.substr(0, cut);
  shown += "<color=#00000000>";
  shown += textToWrite_.substr(cut);
  shown += "</color>";
  label->setText(std::move(shown));
}

void DialogBubble::CompleteEvent() {
  if (!isEnable_) return;
  isEnable_ = false;
  currentCharIndex_ = lastCharIndex_;
  ShowTyped();
  StopSpeaking();  // a tap cuts the line short, voice and all
  StopAllCoroutines();
  // A tap can land while the bubble is still opening, so those tweens are dropped and closing
  // starts from the full open pose.
  engine::tween::Kill(gameObject());
  transform().setLocalScale(scale_);
  transform().setLocalPosition(endPos_);
  MoveOut();
}

// Both tweens end 0.25 + 0.5 = 0.75 seconds from now; only the scale one reports, so completion
// comes once.
void DialogBubble::MoveOut() {
  engine::tween::LocalMove(transform(), startPos_, CLOSE_SECONDS)
      .SetDelay(CLOSE_DELAY)
      .SetEase(engine::Ease::InBack);
  engine::tween::Scale(transform(), glm::vec3(0.0f), CLOSE_SECONDS)
      .SetDelay(CLOSE_DELAY)
      .SetEase(engine::Ease::InBack)
      .OnComplete([this] { ReportCompletion(); });
}

void DialogBubble::ReportCompletion() {
  // Deactivate first: the listener may start the next step on this very
  // bubble, which must then be enabled afresh.
  gameObject().SetActive(false);
  if (onCompleted_) onCompleted_();
}

void DialogBubble::OnManualShow() {
  // Not live, so Update ignores taps and CompleteEvent returns at once.
  isEnable_ = false;
  StopAllCoroutines();
  currentCharIndex_ = lastCharIndex_;
  ShowTyped();
  OpenFromTail();
  engine::tween::Scale(transform(), scale_, OPEN_SECONDS).SetEase(engine::Ease::OutBack);
}

// Kills the object's tweens first, so a caller must add its scale tween after this call, not
// before.
void DialogBubble::OpenFromTail() {
  engine::tween::Kill(gameObject());
  transform().setLocalPosition(startPos_);
  transform().setLocalScale(glm::vec3(0.0f));
  engine::tween::LocalMove(transform(), endPos_, OPEN_SECONDS).SetEase(engine::Ease::OutBack);
}

void DialogBubble::Hide() {
  gameObject().SetActive(false);
}

}  // namespace game
