#pragma once
// What the garments of the fashion book ask of the game around them that has
// no home of its own yet: analytics, the unlock popup of the interface and
// sounds. The sets hand their host to their items; without one, each of
// these does nothing, except sounds: those the sound manager plays.
//
// The rest they reach directly: the advertisement network through the
// service hub (or the mediation given to their set), the cheat switch and
// the connection check through the application manager, badges, outlines,
// silhouettes and effects through the scene object manager.

#include <functional>
#include <memory>
#include <string_view>

#include "game/core/SoundIndex.h"

namespace engine {
class Sprite;
}

namespace game {

class WardrobeHost {
 public:
  virtual ~WardrobeHost() = default;

  // One analytics event ("item_unlock_Picni", "First_item_use"...).
  virtual void TrackEvent(std::string_view name) = 0;
  // The popup offering a rewarded advertisement for an item the player
  // cannot pay for; `onUnlocked` runs when the advertisement was watched.
  virtual void ShowUnlockView(std::shared_ptr<engine::Sprite> preview,
                              std::function<void()> onUnlocked) = 0;
  virtual void PlaySound(Configs::SOUND_INDEX sound) = 0;

 protected:
  WardrobeHost() = default;
  WardrobeHost(const WardrobeHost&) = default;
  WardrobeHost& operator=(const WardrobeHost&) = default;
};

}  // namespace game
