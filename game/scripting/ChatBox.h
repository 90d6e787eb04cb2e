#pragma once
// The game's speech bubble. It grows out of its tail, types its line while
// the line's voice is spoken, waits for the voice and shrinks back into its
// tail. Three uses:
//   * a story or dialog step (IScriptedEvent): OnTrigger types the line
//     chosen by its kind and number (_localizeType, _localizeId) in the
//     player's language; once the bubble has closed it reports completion to
//     whoever listens (SetOnCompleted). A press anywhere that is not over a
//     popup or an interface control completes it at once;
//   * a shown bubble: OnManualShow opens it with the whole line at once
//     (the selection screen's pick-me lines); a tap does not close it;
//   * a custom bubble made at run time (SetCustomData: the book's emotes,
//     battle lines): the whole text at once, at least STAY_SECONDS, longer
//     while its voice is spoken, then it removes itself.
//
// The bubble's look (frame, tails, text label) is a shared template
// (_template, e.g. "Prefabs/ChatBubble") built under the bubble when it
// wakes, so the content only places bubbles; the template's root carries a
// ChatBubbleLook naming its parts. The bubble's own object is what moves and
// scales: it is at _endPos with scale _scale when open and grows from and
// shrinks to _startPos, the tip of its first tail. A pose left out of the
// content is the laid-out one (scale, position, and the tail's tip).

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/core/Interfaces.h"
#include "game/localization/LocalizeType.h"

namespace engine {
class AudioClip;
class Prefab;
}  // namespace engine

namespace engine::ui {
class Text;
}

namespace game {

class ChatBubbleLook;

class ChatBox : public engine::Component, public IScriptedEvent {
 public:
  static constexpr int SPEED = 1;           // characters added per step
  static constexpr float INTERVAL = 0.05f;  // seconds per step: 20 characters a second
  static constexpr float OPEN_SECONDS = 0.5f;
  static constexpr float CLOSE_DELAY = 0.25f;
  static constexpr float CLOSE_SECONDS = 0.5f;
  // A custom bubble: from being made to opening, and the least time it stays
  // open before it starts closing.
  static constexpr float SHOW_DELAY = 0.25f;
  static constexpr float STAY_SECONDS = 2.0f;
  // Long lines are set down to this size to stay inside the bubble.
  static constexpr float MIN_FONT_SIZE = 28.0f;

  // --- Authored ------------------------------------------------------------------
  // The dialog line (Localization::GetBoxChatLocalizeData): its kind and
  // number; setting either makes the line come from the dialog tables.
  Configs::LOCALIZE_TYPE LocalizeType() const { return localizeType_; }
  void SetLocalizeType(Configs::LOCALIZE_TYPE type);
  int LocalizeId() const { return localizeId_; }
  void SetLocalizeId(int localizeId);
  // Open pose and the tail tip it grows from, in the parent's space.
  const glm::vec3& StartPos() const { return startPos_; }
  void SetStartPos(const glm::vec3& position);
  const glm::vec3& EndPos() const { return endPos_; }
  void SetEndPos(const glm::vec3& position);
  const glm::vec3& Scale() const { return scale_; }
  void SetScale(const glm::vec3& scale);
  // The tail is drawn mirrored (the speaker is on the other side).
  bool IsFlipTail() const { return flipTail_; }
  void SetFlipTail(bool flip) { flipTail_ = flip; }
  // The look built under the bubble when it wakes.
  const std::shared_ptr<const engine::Prefab>& Template() const { return template_; }
  void SetTemplate(std::shared_ptr<const engine::Prefab> look) { template_ = std::move(look); }

  // --- Other lines ------------------------------------------------------------------
  // A line as given, in no particular language and unspoken.
  void SetLine(std::string line);
  // A text of the interface table (Localization::GetStr).
  void SetTextLine(int textId);
  // Same as setting _localizeType and _localizeId.
  void SetDialogLine(Configs::LOCALIZE_TYPE type, int localizeId);
  const std::string& Line() const { return textToWrite_; }

  // --- Reading the bubble -------------------------------------------------------------
  // The label the line is written into (the look's); null before it wakes.
  engine::ui::Text* DialogText() const;
  // What the label shows now (with the transparent rest while typing).
  std::string_view ShownText() const;
  // Live: typing or showing a line that a tap would complete.
  bool IsEnable() const { return isEnable_; }
  // Characters typed so far and in the whole line.
  int TypedCharacters() const { return currentCharIndex_; }
  int LineCharacters() const { return lastCharIndex_; }
  // The tip of the first tail in the parent's space as the bubble stands
  // now: the bottom right corner of the tail's picture, the bottom left one
  // when the tail is mirrored. The bubble's own position without a tail.
  glm::vec3 TailTip() const;

  // --- Operations ------------------------------------------------------------------------
  // Called each time the bubble has closed on a story line.
  void SetOnCompleted(std::function<void()> onCompleted) { onCompleted_ = std::move(onCompleted); }
  // Records the current scale and position as the open pose and the tail's
  // tip as the point it grows from, then shrinks the bubble to nothing.
  void SaveData();
  // Mirrors every tail (again: back).
  void FlipTail();
  // Opens the bubble with its whole line; a tap does not close it.
  void OnManualShow();
  void Hide();
  // Shows `text` at once in a bubble that removes itself: opens after
  // SHOW_DELAY, says `audio` (may be null), stays STAY_SECONDS or until the
  // voice ends, closes and is destroyed.
  void SetCustomData(std::string text, std::shared_ptr<const engine::AudioClip> audio);

  // --- IScriptedEvent ------------------------------------------------------------------
  void OnTrigger(const ScriptedEvent& se) override;
  // Shows the whole line and closes the bubble; completion is reported once
  // it has closed. Only while the bubble is live.
  void CompleteEvent() override;
  void StartJiggling() override {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  enum class LineSource { Given, Table, Dialog };

  void BuildLook();
  engine::Routine Typing();
  engine::Routine CustomLife();
  void ShowTyped();
  void OpenFromTail();
  void MoveOut();
  void ReportCompletion();
  void Speak(std::shared_ptr<const engine::AudioClip> clip);
  void StopSpeaking();
  std::shared_ptr<const engine::AudioClip> LineVoice() const;
  // The line (and its voice and font) in the current language, when it comes
  // from the tables.
  void TakeLine();
  void CountCharacters();
  void OnLanguageChanged();

  Configs::LOCALIZE_TYPE localizeType_ = Configs::LOCALIZE_TYPE::STORY;
  int localizeId_ = 0;
  glm::vec3 startPos_{0.0f};
  glm::vec3 endPos_{0.0f};
  glm::vec3 scale_{1.0f};
  bool hasStartPos_ = false;
  bool hasEndPos_ = false;
  bool hasScale_ = false;
  bool flipTail_ = false;
  std::shared_ptr<const engine::Prefab> template_;

  engine::Handle<ChatBubbleLook> look_;
  std::function<void()> onCompleted_;
  LineSource lineSource_ = LineSource::Given;
  int textId_ = 0;
  std::string textToWrite_;
  std::string voiceClip_;                           // a given line's clip id
  std::string voicePath_;                           // a dialog line's clip, by resource path
  std::shared_ptr<const engine::AudioClip> audio_;  // a custom line's voice
  engine::Subscription language_;
  bool speaking_ = false;
  int currentCharIndex_ = 0;
  int lastCharIndex_ = 0;
  bool isEnable_ = false;
  // The frame the bubble went live in: the press that started it (a tap
  // on the prop before it) does not also close it.
  int64_t liveSinceFrame_ = -1;
};

}  // namespace game
