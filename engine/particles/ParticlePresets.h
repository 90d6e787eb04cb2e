#pragma once
// Ready-made effects the game uses, each drawn with the sprite(s) given.
// Each returns settings to hand to a ParticleEmitter, still open to tweaks:
//
//   auto settings = ParticlePresets::Confetti(confettiSprites);
//   settings.bursts[0].count = 120;
//   root.AddComponent<ParticleEmitter>(settings);
//
// One-off effects (the bursts, confetti) remove their object when done; the
// trail and the floating emojis loop until stopped.

#include <memory>
#include <vector>

#include "engine/particles/ParticleSettings.h"

namespace engine {

using ParticleSprites = std::vector<std::shared_ptr<const Sprite>>;

namespace ParticlePresets {

// Small twinkles thrown out all round, shrinking and fading: a tap on an item.
ParticleSettings SparkleBurst(std::shared_ptr<const Sprite> sprite);
// Golden stars bursting out of a ring and spinning: an item put on the doll.
ParticleSettings StarEquipBurst(std::shared_ptr<const Sprite> sprite);
// A glittering trail left where the emitter moves (world space): follows a
// brush or the on-screen hand.
ParticleSettings Trail(std::shared_ptr<const Sprite> sprite);
// Coloured paper falling and tumbling from a line `width` wide at the
// emitter (put it at the top of the screen).
ParticleSettings Confetti(ParticleSprites sprites, float width = 6.0f);
// Hearts or laughing faces popping up and floating away: a reaction.
ParticleSettings FloatingEmojis(ParticleSprites sprites);

}  // namespace ParticlePresets
}  // namespace engine
