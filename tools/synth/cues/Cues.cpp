/*
 * Holds the table that ties each cue index and name to the function that renders it, and hands it
 * out as a read-only view. Nothing is rendered until a caller invokes an entry's function. Star
 * variants sit outside the table and are rendered on request from a root note.
 */
#include "tools/synth/cues/Cues.h"

#include <array>
#include <stdexcept>

#include "tools/synth/cues/CueRecipes.h"

namespace synth {
namespace {

// Keep each entry's index equal to its position, and change the array size along with the list: a
// missing entry would be filled with a null render function.
constexpr std::array<CueRecipe, 28> kCues = {{
    {0, "BUTTON", cues::Button},
    {1, "FLIP", cues::Flip},
    {2, "HAND_MOVE", cues::HandMove},
    {3, "ITEM_PICK_UP", cues::ItemPickUp},
    {4, "COIN", cues::Coin},
    {5, "SHAKE", cues::Shake},
    {6, "STAR", cues::Star},
    {7, "DIP_BRUSH", cues::DipBrush},
    {8, "BRUSHING", cues::Brushing},
    {9, "SPARKLE", cues::Sparkle},
    {10, "CAMERA", cues::Camera},
    {11, "SPIN", cues::Spin},
    {12, "ENTER_BATTLE", cues::EnterBattle},
    {13, "SCORE_REVEAL", cues::ScoreReveal},
    {14, "SCORE_NORMAL", cues::ScoreNormal},
    {15, "SCORE_MEDIUM", cues::ScoreMedium},
    {16, "SCORE_HIGH", cues::ScoreHigh},
    {17, "STORY_UNLOCKED", cues::StoryUnlocked},
    {18, "CONFETTI", cues::Confetti},
    {19, "SCORE_PARTICLE", cues::ScoreParticle},
    {20, "LIPSTICK_OPEN", cues::LipstickOpen},
    {21, "LIPSTICK_CLOSE", cues::LipstickClose},
    {22, "PAPER_TEAR", cues::PaperTear},
    {23, "ITEM_INSPECT", cues::ItemInspect},
    {24, "PHOTO_PASTED", cues::PhotoPasted},
    {25, "SPIN_COMPLETED", cues::SpinCompleted},
    {26, "HAND_JIGGLE", cues::HandJiggle},
    {27, "REWARD_APPEAR", cues::RewardAppear},
}};

// Each star a step higher on the major pentatonic above the plain star cue (C6): D6, E6, G6.
constexpr std::array<double, kStarVariants> kStarRoots = {86.0, 88.0, 91.0};

}  // namespace

// The view stays valid for the whole run, since the table is static.
std::span<const CueRecipe> EffectCues() {
  return kCues;
}

// Variants count from 1, so 1 reads the first root, 86, and 3 the last, 91. The range check must
// precede the subtraction and the cast, as 0 would wrap to a huge index.
Mono RenderStarVariant(int variant) {
  if (variant < 1 || variant > kStarVariants) throw std::out_of_range("no such star variant");
  return cues::StarAt(kStarRoots[static_cast<size_t>(variant - 1)]);
}

}  // namespace synth
