#pragma once
// Asks the advertisement services for a rewarded advertisement on behalf of
// a view, and runs `onRewarded` only when the player watched it to the end.
// A declined or unavailable advertisement changes nothing; the player is
// told that none could be shown.

#include <functional>
#include <string_view>

namespace game {

void ShowRewardedAd(std::string_view placement, std::function<void()> onRewarded);

}  // namespace game
