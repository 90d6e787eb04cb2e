#pragma once
// One function per cue, grouped by where in the game it is heard. Cues.cpp puts them in the
// order of the game's cue indices.

#include "tools/synth/dsp/AudioBuffer.h"

namespace synth::cues {

// Touch and hand (TouchCues.cpp)
Mono Button();
Mono HandMove();
Mono ItemPickUp();
Mono Shake();
Mono ScoreParticle();
Mono ItemInspect();
Mono HandJiggle();

// Paper and photo (PaperCues.cpp)
Mono Flip();
Mono Camera();
Mono Confetti();
Mono PaperTear();
Mono PhotoPasted();

// Make-up tools (MakeupCues.cpp)
Mono DipBrush();
Mono Brushing();
Mono LipstickOpen();
Mono LipstickClose();

// Rewards (RewardCues.cpp)
Mono Coin();
Mono Star();
Mono StarAt(double rootNote);
Mono Sparkle();
Mono Spin();
Mono StoryUnlocked();
Mono SpinCompleted();
Mono RewardAppear();

// Fashion battle (BattleCues.cpp)
Mono EnterBattle();
Mono ScoreReveal();
Mono ScoreNormal();
Mono ScoreMedium();
Mono ScoreHigh();

}  // namespace synth::cues
