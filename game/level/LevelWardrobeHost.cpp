/*
 * Passes the garments' requests on to the services and the interface, keeping only the sound
 * player as state.
 */
#include "game/level/LevelWardrobeHost.h"

#include <spdlog/spdlog.h>

#include "game/core/SoundIndex.h"
#include "game/services/SDKManager.h"
#include "game/ui/UIManager.h"

namespace game {

void LevelWardrobeHost::TrackEvent(std::string_view name) {
  SDKManager::AddTrackingEvent(name);
}

void LevelWardrobeHost::ShowUnlockView(std::shared_ptr<engine::Sprite> preview,
                                       std::function<void()> onUnlocked) {
  if (UIManager* ui = UIManager::Instance()) {
    ui->ShowUnlockView(std::move(preview), std::move(onUnlocked));
    return;
  }
  // The callback is dropped with the request, so onUnlocked is not called.
  spdlog::warn("No interface in this run: the unlock view cannot open");
}

void LevelWardrobeHost::PlaySound(Configs::SOUND_INDEX sound) {
  // Calling an empty std::function throws, so cues stay silent until SetSoundPlayer is given one.
  if (playSound_) playSound_(sound);
}

}  // namespace game
