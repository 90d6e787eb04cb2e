#pragma once
// A speech bubble in the world: it grows out of its tail, types its line
// character by character and shrinks back into the tail when the line is
// done or the player taps. Two uses on the doll-selection screen:
//   * a dialog step (IScriptedEvent): OnTrigger types the line and, once the
//     bubble has closed, reports completion to whoever listens (SetOnCompleted);
//   * a pick-me bubble: OnManualShow opens it with the whole line at once,
//     Hide puts it away.
//
// This is the small bubble of the selection screen. It keeps to the same
// operations as the story's dialog bubble (OnTrigger, CompleteEvent,
// OnManualShow) so that the selection code does not care which one it
// drives.

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/core/Action.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/core/Interfaces.h"
#include "game/localization/LocalizeType.h"

namespace engine::ui {
class Text;
}

namespace game {

class DialogBubble : public engine::Component, public IScriptedEvent {
 public:
  static constexpr int SPEED = 1;           // characters added per step
  static constexpr float INTERVAL = 0.05f;  // seconds per step: 20 characters a second
  static constexpr float OPEN_SECONDS = 0.5f;
  static constexpr float CLOSE_DELAY = 0.25f;
  static constexpr float CLOSE_SECONDS = 0.5f;
  // How long a fully typed line stays before the bubble closes by itself, or
  // longer while its voice line is still being spoken.
  static constexpr float READ_SECONDS = 1.2f;

  // --- Content ---------------------------------------------------------------
  void SetLine(std::string line) { textToWrite_ = std::move(line); }
  const std::string& Line() const { return textToWrite_; }
  // The voice line spoken with it (a clip id, see VoiceLines.h); none is fine.
  void SetVoiceClip(std::string clipId) { voiceClip_ = std::move(clipId); }
  const std::string& VoiceClip() const { return voiceClip_; }
  // The line in the player's language, taken again each time the bubble
  // opens and when the language changes while it shows: a text of the
  // interface table, or a dialog line with its voice (Localization.h).
  void SetTextLine(int textId);
  void SetDialogLine(Configs::LOCALIZE_TYPE type, int localizeId);
  // The label the line is written into.
  // Long lines are set down to this size to stay inside the bubble.
  static constexpr float MIN_FONT_SIZE = 28.0f;

  // Its label gets MIN_FONT_SIZE.
  void SetLabel(engine::ui::Text* label);
  engine::ui::Text* Label() const;
  // What the label shows now (with the transparent tag while typing).
  std::string_view ShownText() const;
  // Records the current local pose as the open pose and `tailTip` (in the
  // parent's space) as the point the bubble grows from and shrinks to, then
  // shrinks the bubble to nothing.
  void SaveData(const glm::vec3& tailTip);
  // Called each time the bubble has closed on a finished line.
  void SetOnCompleted(std::function<void()> onCompleted) { onCompleted_ = std::move(onCompleted); }

  // --- IScriptedEvent ----------------------------------------------------------
  void OnTrigger(const ScriptedEvent& se) override;
  // Shows the whole line and closes the bubble; completion is reported once
  // it has closed. Only while the bubble is live.
  void CompleteEvent() override;
  void StartJiggling() override {}

  // --- Pick-me use ---------------------------------------------------------------
  // Opens the bubble with the whole line; a tap does not close it.
  void OnManualShow();
  void Hide();

  // Live: typing or showing a dialog line that a tap would complete.
  bool IsEnable() const { return isEnable_; }
  // Characters typed so far and in the whole line.
  int TypedCharacters() const { return currentCharIndex_; }
  int LineCharacters() const { return lastCharIndex_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine Typing();
  void ShowTyped();
  void OpenFromTail();
  void MoveOut();
  void ReportCompletion();
  void Speak();
  void StopSpeaking();
  // The line (and its voice and font) in the current language, when it comes
  // from the tables.
  void TakeLine();
  void OnLanguageChanged();

  engine::Handle<engine::ui::Text> label_;
  std::function<void()> onCompleted_;
  std::string textToWrite_;
  std::string voiceClip_;
  enum class LineSource { Given, Table, Dialog };
  LineSource lineSource_ = LineSource::Given;
  Configs::LOCALIZE_TYPE dialogType_ = Configs::LOCALIZE_TYPE::SELECT;
  int lineId_ = 0;
  std::string voicePath_;  // the dialog line's clip, by resource path
  engine::Subscription language_;
  bool speaking_ = false;
  int currentCharIndex_ = 0;
  int lastCharIndex_ = 0;
  bool isEnable_ = false;
  glm::vec3 startPos_{0.0f};
  glm::vec3 endPos_{0.0f};
  glm::vec3 scale_{1.0f};
  bool saved_ = false;
};

}  // namespace game
