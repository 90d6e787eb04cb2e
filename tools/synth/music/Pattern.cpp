/*
 * Turns step text into note events appended to a track. AddSteps reads tokens separated by spaces
 * and AddHits reads single characters, but both place step n at startBeat + n * stepBeats and
 * leave notes already in the track where they are. A bad token throws midway, with the notes from
 * earlier tokens already appended.
 */
#include "tools/synth/music/Pattern.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/synth/dsp/Pitch.h"

namespace synth {
namespace {

constexpr float kAccent = 1.3f;
constexpr float kSoft = 0.6f;

// Empty parts are dropped, so a double space does not count as a step. The parts are views into
// `text`, which must outlive them.
std::vector<std::string_view> SplitOn(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= text.size()) {
    // With no separator left, find returns npos; the clamp turns it into the end of the text, and
    // the next start lies past it and ends the loop.
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::invalid_argument BadToken(std::string_view token, std::string_view why) {
  return std::invalid_argument("bad step '" + std::string(token) + "': " + std::string(why));
}

}  // namespace

void AddSteps(Track& track, double startBeat, double stepBeats, std::string_view steps,
              float velocity) {
  // Indices rather than pointers, because push_back may move the notes in memory.
  std::vector<size_t> sounding;  // indices in track.notes of the notes the last token started
  size_t step = 0;
  for (std::string_view token : SplitOn(steps, ' ')) {
    const double beat = startBeat + static_cast<double>(step) * stepBeats;
    ++step;
    if (token == ".") {
      // A rest ends the notes for good: a "-" right after "." has nothing to hold and throws.
      sounding.clear();
      continue;
    }
    if (token == "-") {
      if (sounding.empty()) throw BadToken(token, "nothing to hold");
      // Lengthens the existing events instead of adding new ones, so nothing is struck again. With
      // stepBeats 0.5, "C4+E4 - -" leaves two notes of 1.5 beats each.
      for (size_t index : sounding) track.notes[index].beats += stepBeats;
      continue;
    }
    float level = velocity;
    // The cap matters for loud tracks: 0.8 * 1.3 is 1.04 and becomes 1.0, while 0.7 gives 0.91.
    if (token.back() == '>') level = std::min(1.0f, velocity * kAccent);
    if (token.back() == '~') level = velocity * kSoft;
    if (token.back() == '>' || token.back() == '~') token.remove_suffix(1);

    sounding.clear();
    // SplitOn would silently swallow the empty part in "+C4" or "C4++E4", so stray joins have to
    // be caught before splitting.
    if (token.front() == '+' || token.back() == '+' || token.find("++") != std::string_view::npos) {
      throw BadToken(token, "'+' must join two note names");
    }
    for (std::string_view name : SplitOn(token, '+')) {
      const auto note = ParseNoteName(name);
      if (!note) throw BadToken(token, "not a note name");
      sounding.push_back(track.notes.size());
      track.notes.push_back({beat, stepBeats, *note, level});
    }
    if (sounding.empty()) throw BadToken(token, "no notes");
  }
}

void AddHits(Track& track, double startBeat, double stepBeats, std::string_view hits,
             float velocity, int note) {
  size_t step = 0;
  for (char c : hits) {
    // Skipped before the step is counted, so spaces group hits without shifting them: at 0.25
    // beats per step, the X in "x.x. X" is step 4, one beat after the start.
    if (c == ' ') continue;
    const double beat = startBeat + static_cast<double>(step) * stepBeats;
    ++step;
    switch (c) {
      case '.':
        break;
      case 'X':
        track.notes.push_back({beat, stepBeats, note, std::min(1.0f, velocity * kAccent)});
        break;
      case 'x':
        track.notes.push_back({beat, stepBeats, note, velocity});
        break;
      case 'o':
        track.notes.push_back({beat, stepBeats, note, velocity * 0.5f});
        break;
      default:
        throw BadToken(std::string_view(&c, 1), "not a drum hit");
    }
  }
}

}  // namespace synth
