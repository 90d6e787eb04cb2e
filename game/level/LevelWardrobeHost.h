#pragma once
// What the garments of the story level's fashion book reach through their
// host: analytics through the services kit's one entry, the unlock view
// through the UI manager, and the sound cues through whatever the level gives
// as its sound player.

#include <functional>

#include "game/core/SoundIndex.h"
#include "game/wardrobe/WardrobeHost.h"

namespace game {

class LevelWardrobeHost final : public WardrobeHost {
 public:
  using SoundPlayer = std::function<void(Configs::SOUND_INDEX)>;

  void TrackEvent(std::string_view name) override;
  // Without a UI manager in the run the request is dropped (and logged).
  void ShowUnlockView(std::shared_ptr<engine::Sprite> preview,
                      std::function<void()> onUnlocked) override;
  void PlaySound(Configs::SOUND_INDEX sound) override;

  void SetSoundPlayer(SoundPlayer player) { playSound_ = std::move(player); }
  bool HasSoundPlayer() const { return static_cast<bool>(playSound_); }

 private:
  SoundPlayer playSound_;
};

}  // namespace game
