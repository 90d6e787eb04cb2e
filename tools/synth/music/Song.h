#pragma once
// What a song is made of: tracks of notes measured in beats, each played by one voice, mixed
// with a pan, a level and a share of the common room.

#include <string>
#include <vector>

#include "tools/synth/dsp/Reverb.h"

namespace synth {

enum class Voice {
  kMarimba,
  kKalimba,
  kGlockenspiel,
  kWoodBlock,
  kUkulele,
  kPizzicatoBass,
  kRoundBass,
  kSoftPad,
  kPluckLead,
  kKick,
  kSnare,
  kClap,
  kClosedHat,
  kOpenHat,
  kShaker,
  kFingerSnap,
};

struct NoteEvent {
  double beat = 0.0;   // start, in beats from the top of the loop
  double beats = 1.0;  // how long the note is held
  int note = 60;       // note number; drums ignore it
  float velocity = 0.8f;
};

struct Track {
  std::string name;
  Voice voice = Voice::kMarimba;
  float gain = 1.0f;
  float pan = 0.0f;           // -1 left .. +1 right
  float reverbSend = 0.2f;    // share of the track sent to the room
  double strumSeconds = 0.0;  // notes starting together are spread by this much, in written order
  std::vector<NoteEvent> notes = {};
};

struct Song {
  std::string name;
  double bpm = 100.0;
  int bars = 8;
  int beatsPerBar = 4;
  // Delay of every off-beat eighth, as a fraction of a beat (0 straight, about 0.08 bouncy).
  double swing = 0.0;
  RoomSettings room;
  float reverbReturn = 1.0f;
  std::vector<Track> tracks = {};

  double beats() const { return static_cast<double>(bars) * beatsPerBar; }
  double barStart(int bar) const { return static_cast<double>(bar) * beatsPerBar; }
};

}  // namespace synth
