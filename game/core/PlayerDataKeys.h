#pragma once
// The keys the player's data keeps in the store (Configs' storage and
// once-only keys), for content whose names become keys too: a garment's id
// is the once-only key that remembers it is unlocked, so a garment named
// like one of these would overwrite that value when unlocked.

#include <string_view>

namespace game {

// True for every key of the player data: a fixed key ("Coin"), a key made of
// a prefix and a decimal index ("doll_in_room3", "Start_Story_12"), or an
// unlock list of a furniture catalogue ("Unlock_" and any name).
bool IsPlayerDataKey(std::string_view key);

}  // namespace game
