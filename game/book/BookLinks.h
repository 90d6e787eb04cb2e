#pragma once
// What the fashion book asks of the parts of the game around it that it does
// not own: the interface (popups, settings and coin display, the story's goal
// tag), advertisements, sounds, analytics, the collection's extra pages and
// the emote bubble. The level controller and the battle fill these in when
// they build their scene; each may stay empty, and then does nothing (no
// popup, no advertisement, no sound, no extra pages, no bubble).

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/book/ItemSetSource.h"
#include "game/core/SoundIndex.h"

namespace engine {
class AudioClip;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// One emote line in one language.
struct EmoteText {
  std::string text;
  std::shared_ptr<const engine::AudioClip> voice;  // may be empty
};

struct BookLinks {
  // --- Interface ---------------------------------------------------------------
  std::function<bool()> isPopupShown;
  std::function<void(bool)> enableSetting;
  std::function<void(bool)> enableTextCoin;
  // Shows (with the story's goal icon and text) or hides the goal tag; only
  // acts while a story is loaded.
  std::function<void(bool)> enableGoal;

  // --- Advertisements ------------------------------------------------------------
  std::function<bool()> isShowingAds;
  // A page turn asks for an interstitial; the mediation decides whether one
  // is shown.
  std::function<void()> requestInterstitial;

  // --- Sound and analytics ---------------------------------------------------------
  std::function<void(Configs::SOUND_INDEX)> playSound;
  std::function<void(std::string_view)> trackEvent;

  // --- Content ---------------------------------------------------------------------
  // The pages of collection entry `entry` (what a collection slot stores),
  // appended after the story's pages.
  std::function<std::vector<ItemSetSource>(int entry)> collectionSets;

  // Creates and opens an emote bubble under `parent` at `localPosition` and
  // uniform `scale`, saying `line`; the bubble removes itself when done.
  // Returns its object (null when none could be made).
  std::function<engine::GameObject*(engine::Transform& parent, const glm::vec3& localPosition,
                                    float scale, const EmoteText& line)>
      showEmoteBubble;
};

}  // namespace game
