/*
 * Runs a speech bubble from choosing its line to closing. The line comes from the caller, the
 * interface table or the dialog tables, and the label is drawn from textToWrite_ and the count of
 * typed characters. OnTrigger opens the bubble, Typing advances the count, and CompleteEvent,
 * reached by a tap or by the end of typing, closes it and leads to ReportCompletion. isEnable_
 * marks that live stretch and keeps the ending from running twice. Custom bubbles take another
 * path, in which CustomLife opens, waits, closes and destroys.
 */
#include "game/scripting/ChatBox.h"

#include <algorithm>
#include <optional>

#include "engine/content/Instantiate.h"
#include "engine/content/Prefab.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/audio/SFXManager.h"
#include "game/audio/VoiceLines.h"
#include "game/core/Utils.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"
#include "game/scripting/ChatBubbleLook.h"
#include "game/scripting/TypedLine.h"
#include "game/ui/UIManager.h"

namespace game {

namespace tween = engine::tween;

namespace {

// Layers are set object by object, so the whole subtree is walked to keep every part of the look
// on one layer.
void SetLayerOfTree(engine::Transform& part, int layer) {
  part.gameObject().setLayer(layer);
  for (engine::Transform* child : part.children()) SetLayerOfTree(*child, layer);
}

}  // namespace

// --- Authored ------------------------------------------------------------------------

void ChatBox::SetLocalizeType(Configs::LOCALIZE_TYPE type) {
  // This setter and SetLocalizeId look the line up at once with the other field as it stands.
  // Setting both in turn looks up twice, and only the second result fits the pair; SetDialogLine
  // does it in one go.
  SetDialogLine(type, localizeId_);
}

void ChatBox::SetLocalizeId(int localizeId) {
  SetDialogLine(localizeType_, localizeId);
}

void ChatBox::SetStartPos(const glm::vec3& position) {
  startPos_ = position;
  hasStartPos_ = true;
}

void ChatBox::SetEndPos(const glm::vec3& position) {
  endPos_ = position;
  hasEndPos_ = true;
}

void ChatBox::SetScale(const glm::vec3& scale) {
  scale_ = scale;
  hasScale_ = true;
}

void ChatBox::SetLine(std::string line) {
  // A given line drops out of later lookups: TakeLine and OnLanguageChanged return early for it,
  // and LineVoice yields no clip.
  lineSource_ = LineSource::Given;
  textToWrite_ = std::move(line);
  CountCharacters();
}

void ChatBox::SetTextLine(int textId) {
  lineSource_ = LineSource::Table;
  textId_ = textId;
  TakeLine();
}

void ChatBox::SetDialogLine(Configs::LOCALIZE_TYPE type, int localizeId) {
  lineSource_ = LineSource::Dialog;
  localizeType_ = type;
  localizeId_ = localizeId;
  TakeLine();
}

// --- Reading ----------------------------------------------------------------------------

engine::ui::Text* ChatBox::DialogText() const {
  const ChatBubbleLook* look = look_.get();
  return look ? look->Text() : nullptr;
}

std::string_view ChatBox::ShownText() const {
  if (const engine::ui::Text* label = DialogText()) return label->text();
  return {};
}

glm::vec3 ChatBox::TailTip() const {
  const engine::Transform& t = transform();
  glm::vec3 world(0.0f);
  const ChatBubbleLook* look = look_.get();
  if (look == nullptr || !look->TailTip(world)) return t.localPosition();
  const engine::Transform* parent = t.parent();
  // Without a parent, local space is world space, so the point needs no conversion.
  return parent ? parent->InverseTransformPoint(world) : world;
}

// --- Life -----------------------------------------------------------------------------------

void ChatBox::Awake() {
  BuildLook();
  // A pose the content leaves out is the one the bubble is laid out in.
  engine::Transform& t = transform();
  if (!hasScale_) scale_ = t.localScale();
  if (!hasEndPos_) endPos_ = t.localPosition();
  // The tip can only be measured on the bubble as it stands, so the bubble is put into its open
  // pose for the reading and then restored. This has to follow the two defaults above, which
  // supply that pose.
  if (!hasStartPos_) {
    const glm::vec3 laidOutPosition = t.localPosition();
    const glm::vec3 laidOutScale = t.localScale();
    t.setLocalPosition(endPos_);
    t.setLocalScale(scale_);
    startPos_ = TailTip();
    t.setLocalPosition(laidOutPosition);
    t.setLocalScale(laidOutScale);
  }
  language_ = LanguageEvent::StartListening(LanguageEvent::CHANGE_LANGUAGE,
                                            [this] { OnLanguageChanged(); });
}

void ChatBox::BuildLook() {
  // A bubble copied from a live one already has its look, tails as they
  // were turned.
  ChatBubbleLook* look = gameObject().GetComponentInChildren<ChatBubbleLook>(true);
  if (look == nullptr && template_) {
    engine::GameObject& made = engine::Instantiate(*template_, world(), &transform());
    SetLayerOfTree(made.transform(), gameObject().layer());
    look = made.GetComponentInChildren<ChatBubbleLook>(true);
    if (look && flipTail_) look->FlipTails();
  }
  look_ = look;
  if (look == nullptr) return;
  if (engine::ui::Text* label = look->Text()) label->setMinFontSize(MIN_FONT_SIZE);
}

// The listener captures this and stays registered from Awake on, even while the bubble is
// inactive, so it has to be dropped here.
void ChatBox::OnDestroy() {
  LanguageEvent::StopListening(LanguageEvent::CHANGE_LANGUAGE, language_);
}

void ChatBox::OnEnable() {
  TakeLine();
  currentCharIndex_ = 0;
  if (engine::ui::Text* label = DialogText()) {
    label->setSizingText(textToWrite_);  // one size while it types
    label->setText("");
  }
  // Invisible until it is shown.
  transform().setLocalScale(glm::vec3(0.0f));
}

// Switched off in the middle of a line, the bubble falls silent and reports no completion.
// ReportCompletion also comes through here, when isEnable_ is already false.
void ChatBox::OnDisable() {
  isEnable_ = false;
  StopSpeaking();
  tween::Kill(gameObject());
}

void ChatBox::Update() {
  if (!isEnable_) return;
  // A bubble started in frame 100 takes its first tap in frame 101.
  if (world().time().frameCount <= liveSinceFrame_) return;
  // The tap may land anywhere on the screen, but not on a control or a popup.
  const UIManager* ui = UIManager::Instance();
  if (ui && ui->IsShowPopup()) return;
  if (world().input().GetMouseButtonDown() && !Utils::IsOverUI()) CompleteEvent();
}

// --- The line -----------------------------------------------------------------------------

void ChatBox::TakeLine() {
  if (lineSource_ == LineSource::Given) return;
  const Localization* localization = Localization::Instance();
  // Without a Localization the line, voice path and font stay as they were.
  if (localization == nullptr) return;
  if (lineSource_ == LineSource::Table) {
    textToWrite_ = localization->GetStr(textId_);
  } else if (const std::optional<LocalizeInfo> line =
                 localization->GetBoxChatLocalizeData(localizeType_, localizeId_)) {
    // A line missing from the tables keeps the bubble's previous one.
    textToWrite_ = line->TextData;
    voicePath_ = line->AudioData;
  }
  CountCharacters();
  if (engine::ui::Text* label = DialogText()) label->setFont(localization->GetFont());
}

void ChatBox::CountCharacters() {
  lastCharIndex_ = TypedLine::CharacterCount(textToWrite_);
  // A shorter line pulls the count back: with 12 of 20 typed, a new line of 8 leaves 8 of 8.
  currentCharIndex_ = std::min(currentCharIndex_, lastCharIndex_);
}

void ChatBox::OnLanguageChanged() {
  if (lineSource_ == LineSource::Given) return;
  // Noted before TakeLine replaces the length. A finished line of 10 characters that becomes one
  // of 14 would otherwise stay at 10, with its last 4 untyped. An unfinished line keeps its count,
  // capped to the new length.
  const bool whole = currentCharIndex_ >= lastCharIndex_;
  TakeLine();
  if (whole) currentCharIndex_ = lastCharIndex_;
  engine::ui::Text* label = DialogText();
  if (label == nullptr) return;
  label->setSizingText(textToWrite_);
  // A bubble on screen shows the new line as far as the old one was typed.
  if (!label->text().empty()) ShowTyped();
}

void ChatBox::ShowTyped() {
  if (engine::ui::Text* label = DialogText()) {
    label->setText(TypedLine::Markup(textToWrite_, currentCharIndex_));
  }
}

std::shared_ptr<const engine::AudioClip> ChatBox::LineVoice() const {
  // Only the dialog tables give their lines a voice.
  return lineSource_ == LineSource::Dialog ? VoiceLines::Load(voicePath_) : nullptr;
}

void ChatBox::Speak(std::shared_ptr<const engine::AudioClip> clip) {
  SFXManager* sfx = SFXManager::Instance();
  if (!clip || !sfx) return;
  // On the dialog channel, which the bubble waits for and a tap stops.
  sfx->PlayDialog(std::move(clip));
  // Set only once a clip has been handed over. Typing and CustomLife wait for the voice, and
  // StopSpeaking stops the channel, only when this is true.
  speaking_ = true;
}

void ChatBox::StopSpeaking() {
  if (!speaking_) return;
  speaking_ = false;
  if (SFXManager* sfx = SFXManager::Instance()) sfx->StopDialog();
}

// --- A story step -------------------------------------------------------------------------

void ChatBox::OnTrigger(const ScriptedEvent& /*se*/) {
  // An earlier Typing still under way would push the same count forward and complete the new step
  // too soon.
  StopAllCoroutines();
  isEnable_ = true;
  liveSinceFrame_ = world().time().frameCount;
  currentCharIndex_ = 0;
  ShowTyped();
  // Has to come before the scale tween below, because it kills the object's running tweens.
  OpenFromTail();
  // The bubble may be gone when its opening ends (its story went first).
  const engine::Handle<ChatBox> self(this);
  tween::Scale(transform(), scale_, OPEN_SECONDS).SetEase(engine::Ease::OutBack).OnComplete([self] {
    ChatBox* bubble = self.get();
    // A tap during the opening clears isEnable_, after which neither voice nor typing may start.
    if (bubble == nullptr || !bubble->isEnable_) return;
    bubble->Speak(bubble->LineVoice());
    bubble->StartCoroutine(bubble->Typing());
  });
}

engine::Routine ChatBox::Typing() {
  // At one character every 0.05 seconds, a line of 40 takes about 2 seconds. An empty line skips
  // the loop.
  while (currentCharIndex_ < lastCharIndex_) {
    co_await engine::WaitForSeconds(INTERVAL);
    currentCharIndex_ = std::min(currentCharIndex_ + SPEED, lastCharIndex_);
    ShowTyped();
  }
  if (speaking_) {
    co_await engine::WaitWhile([] {
      const SFXManager* sfx = SFXManager::Instance();
      // A missing SFXManager makes this false, which ends the wait instead of holding up the
      // story.
      return sfx && sfx->IsDialogPlaying();
    });
  }
  CompleteEvent();
}

void ChatBox::CompleteEvent() {
  if (!isEnable_) return;
  // Cleared first, so that another tap during the closing does nothing.
  isEnable_ = false;
  currentCharIndex_ = lastCharIndex_;
  ShowTyped();
  StopAllCoroutines();
  // A tap may cut the opening halfway. Its tweens are stopped and the open pose is set outright,
  // so that MoveOut starts from full size at endPos_.
  tween::Kill(gameObject());
  transform().setLocalScale(scale_);
  transform().setLocalPosition(endPos_);
  StopSpeaking();  // a tap cuts the line short, voice and all
  MoveOut();
}

void ChatBox::MoveOut() {
  tween::LocalMove(transform(), startPos_, CLOSE_SECONDS)
      .SetDelay(CLOSE_DELAY)
      .SetEase(engine::Ease::InBack);
  // Both tweens share one delay and length, 0.25 + 0.5 = 0.75 seconds, so completion is reported
  // from the scale tween alone.
  tween::Scale(transform(), glm::vec3(0.0f), CLOSE_SECONDS)
      .SetDelay(CLOSE_DELAY)
      .SetEase(engine::Ease::InBack)
      .OnComplete([self = engine::Handle<ChatBox>(this)] {
        if (ChatBox* bubble = self.get()) bubble->ReportCompletion();
      });
}

void ChatBox::ReportCompletion() {
  // Deactivate first: the listener may start the next step on this very
  // bubble, which must then be enabled afresh.
  gameObject().SetActive(false);
  if (onCompleted_) onCompleted_();
}

// --- Shown and custom bubbles ----------------------------------------------------------------

void ChatBox::OnManualShow() {
  // Not live, so Update passes over taps and CompleteEvent returns at once. Running coroutines are
  // left alone, because CustomLife calls this and must go on afterwards.
  isEnable_ = false;
  currentCharIndex_ = lastCharIndex_;
  // TakeLine sets no font for a given line, so it is set here.
  if (const Localization* localization = Localization::Instance()) {
    if (engine::ui::Text* label = DialogText()) label->setFont(localization->GetFont());
  }
  ShowTyped();
  OpenFromTail();
  tween::Scale(transform(), scale_, OPEN_SECONDS).SetEase(engine::Ease::OutBack);
}

void ChatBox::OpenFromTail() {
  tween::Kill(gameObject());
  transform().setLocalPosition(startPos_);
  transform().setLocalScale(glm::vec3(0.0f));
  // Only the move is started here; each caller adds its own scale tween, without which the bubble
  // stays at size zero.
  tween::LocalMove(transform(), endPos_, OPEN_SECONDS).SetEase(engine::Ease::OutBack);
}

void ChatBox::Hide() {
  gameObject().SetActive(false);
}

void ChatBox::SaveData() {
  engine::Transform& t = transform();
  scale_ = t.localScale();
  endPos_ = t.localPosition();
  // Read before the scale is zeroed below, since the tip is measured on the bubble at its present
  // size.
  startPos_ = TailTip();
  hasScale_ = hasEndPos_ = hasStartPos_ = true;
  t.setLocalScale(glm::vec3(0.0f));
}

void ChatBox::FlipTail() {
  // The flag is kept as well as applied: before the look exists only the flag changes, and
  // BuildLook mirrors the tails it makes by it.
  flipTail_ = !flipTail_;
  if (ChatBubbleLook* look = look_.get()) look->FlipTails();
}

void ChatBox::SetCustomData(std::string text, std::shared_ptr<const engine::AudioClip> audio) {
  SetLine(std::move(text));
  audio_ = std::move(audio);
  if (engine::ui::Text* label = DialogText()) label->setSizingText(textToWrite_);
  currentCharIndex_ = lastCharIndex_;
  ShowTyped();
  // The bubble must still stand as its maker placed and scaled it, since this becomes the open
  // pose that CustomLife opens towards.
  SaveData();
  StopAllCoroutines();
  StartCoroutine(CustomLife());
}

// Without a voice the whole life is 0.25 + 2 + 0.75 = 3 seconds; a voice that outlasts the 2
// second stay prolongs it.
engine::Routine ChatBox::CustomLife() {
  co_await engine::WaitForSeconds(SHOW_DELAY);
  OnManualShow();
  Speak(audio_);
  co_await engine::WaitForSeconds(STAY_SECONDS);
  if (speaking_) {
    co_await engine::WaitWhile([] {
      const SFXManager* sfx = SFXManager::Instance();
      return sfx && sfx->IsDialogPlaying();
    });
  }
  StopSpeaking();
  tween::Kill(gameObject());
  tween::LocalMove(transform(), startPos_, CLOSE_SECONDS)
      .SetDelay(CLOSE_DELAY)
      .SetEase(engine::Ease::InBack);
  tween::Scale(transform(), glm::vec3(0.0f), CLOSE_SECONDS)
      .SetDelay(CLOSE_DELAY)
      .SetEase(engine::Ease::InBack);
  co_await engine::WaitForSeconds(CLOSE_DELAY + CLOSE_SECONDS);
  engine::Destroy(gameObject());
}

}  // namespace game
