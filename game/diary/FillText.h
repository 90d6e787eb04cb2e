#pragma once
// One handwritten line of a diary page. The line's words are its label's
// text (a WorldLabel on the same object, left-aligned); when the line wakes
// it takes them and blanks the label. ShowContent types them back one
// character every INTERVAL seconds, the rest of the line present but fully
// transparent so the letters never shift while the pen writes. GetPath tells
// the pen hand where the line ends and how long the typing takes, so the hand
// crosses the line in exactly that time.

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Routine.h"
#include "game/diary/PathData.h"

namespace game {

class WorldLabel;

class FillText : public engine::Component {
 public:
  static constexpr int SPEED = 1;           // characters revealed per step
  static constexpr float INTERVAL = 0.05f;  // seconds per step

  // Replaces the line (the label shows nothing of it until it is typed).
  void SetText(std::string text);
  const std::string& TextToWrite() const { return textToWrite_; }
  int CurrentCharIndex() const { return currentCharIndex_; }
  int LastCharIndex() const { return lastCharIndex_; }
  // What the label shows now, with the transparent tail while typing.
  const std::string& ShownText() const;
  bool IsTyping() const { return typing_; }

  // Starts typing the line from its first character.
  void ShowContent();
  // The whole line at once.
  void ResetText();
  // Nothing shown; the next ShowContent starts from the beginning.
  void ResetFillText();

  // The point where the pen starts the line: the left edge of its label,
  // half-way up, in the world.
  glm::vec3 LineStart() const;
  // The pen's stroke over the line: from LineStart to the end of the line's
  // words, in LastCharIndex() * INTERVAL seconds.
  PathData GetPath() const;

  WorldLabel* Label() const;

 protected:
  void Awake() override;

 private:
  engine::Routine ShowText();
  void ShowTyped();

  std::string textToWrite_;
  int currentCharIndex_ = 0;
  int lastCharIndex_ = 0;
  bool typing_ = false;
  bool awake_ = false;
};

}  // namespace game
