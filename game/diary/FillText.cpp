/*
 * Types a line of text into its label step by step and works out the matching pen stroke. The
 * words live in textToWrite_, while the label holds only what is shown at the moment;
 * currentCharIndex_ and lastCharIndex_ count characters, not bytes. ShowContent starts the typing
 * routine, and GetPath derives its duration from the same count and interval.
 */
#include "game/diary/FillText.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "game/book/WorldLabel.h"

namespace game {

namespace {

// The boundaries include both ends of the text, hence the minus one: "abc" has 0, 1, 2, 3 and
// counts as 3.
int CharacterCount(const std::string& text) {
  return static_cast<int>(engine::CharacterBoundaries(text).size()) - 1;
}

}  // namespace

WorldLabel* FillText::Label() const {
  return GetComponent<WorldLabel>();
}

void FillText::Awake() {
  awake_ = true;
  // A line given in code before waking keeps those words.
  if (textToWrite_.empty()) {
    if (const WorldLabel* label = Label()) textToWrite_ = label->Text();
  }
  // The words must be taken before ResetFillText blanks the label they come from.
  lastCharIndex_ = CharacterCount(textToWrite_);
  ResetFillText();
}

void FillText::SetText(std::string text) {
  StopAllCoroutines();
  typing_ = false;
  textToWrite_ = std::move(text);
  lastCharIndex_ = CharacterCount(textToWrite_);
  // Before waking, the label is left alone; Awake keeps these words and does the blanking.
  if (awake_) ResetFillText();
}

const std::string& FillText::ShownText() const {
  static const std::string NONE;
  const WorldLabel* label = Label();
  return label ? label->Text() : NONE;
}

void FillText::ResetFillText() {
  currentCharIndex_ = 0;
  if (WorldLabel* label = Label()) label->SetText({});
}

void FillText::ResetText() {
  StopAllCoroutines();
  typing_ = false;
  currentCharIndex_ = lastCharIndex_;
  ShowTyped();
}

void FillText::ShowContent() {
  StopAllCoroutines();
  ResetFillText();
  // An empty line starts no routine and never counts as typing.
  typing_ = lastCharIndex_ > 0;
  if (typing_) StartCoroutine(ShowText());
}

engine::Routine FillText::ShowText() {
  while (currentCharIndex_ < lastCharIndex_) {
    co_await engine::WaitForSeconds(INTERVAL);
    // The cap keeps the index from passing the end should SPEED exceed 1.
    currentCharIndex_ = std::min(currentCharIndex_ + SPEED, lastCharIndex_);
    ShowTyped();
  }
  typing_ = false;
}

void FillText::ShowTyped() {
  WorldLabel* label = Label();
  if (!label) return;
  if (currentCharIndex_ >= lastCharIndex_) {
    label->SetText(textToWrite_);
    return;
  }
  // The rest of the line is laid out with the typed part, only invisible, so
  // the words already written stay where they are.
  const std::vector<size_t> bounds = engine::CharacterBoundaries(textToWrite_);
  // Turns a character index into a byte offset, so a multi-byte letter is never split. "Dear" at
  // index 2 becomes "De<color=#00000000>ar</color>".
  const size_t cut = bounds[static_cast<size_t>(currentCharIndex_)];
  std::string shown = textToWrite_.substr(0, cut);
  shown += "<color=#00000000>";
  shown += textToWrite_.substr(cut);
  shown += "</color>";
  label->SetText(std::move(shown));
}

glm::vec3 FillText::LineStart() const {
  const WorldLabel* label = Label();
  // The box is centred on the object: 400 pixels at 100 per unit puts the start 2 units to the
  // left.
  const float halfBox = label ? label->BoxPixels().x * 0.5f / label->PixelsPerUnit() : 0.0f;
  return transform().TransformPoint({-halfBox, 0.0f, 0.0f});
}

PathData FillText::GetPath() const {
  PathData path;
  path.Duration = static_cast<float>(lastCharIndex_) * INTERVAL;
  float width = 0.0f;
  if (const WorldLabel* label = Label(); label && !textToWrite_.empty()) {
    const glm::vec2 measured = engine::MeasureText(textToWrite_, label->Style());
    // A line too long for its box is set smaller to fit it.
    width = std::min(measured.x, label->BoxPixels().x) / label->PixelsPerUnit();
  }
  const glm::vec3 start = LineStart();
  // The width is added in local space, so the stroke follows a rotated or scaled line.
  const glm::vec3 end = transform().TransformPoint(transform().InverseTransformPoint(start) +
                                                   glm::vec3(width, 0.0f, 0.0f));
  path.Destination = end;
  return path;
}

}  // namespace game
