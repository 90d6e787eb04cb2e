#pragma once
// A small wardrobe written into a test's content folder: one doll, the full
// rig, two sets ("rainy" with a top and a hat, "school" with shoes), every
// picture one tiny cooked PNG. Tests change one thing and load it.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/gfx/Image.h"

namespace game::test {

inline nlohmann::json SmallWardrobe() {
  using nlohmann::json;
  json slots = json::object();
  const char* names[] = {"HEAD",        "HAIR",      "EYES",       "LIPS",
                         "UPPER",       "LOWER",     "SHOE",       "CHEEK",
                         "PROP_CENTER", "PROP_LEFT", "PROP_RIGHT", "PROP_HAND",
                         "INSHIRT",     "OUTSHIRT",  "EYELASH",    "HAND"};
  for (int i = 0; i < 16; ++i) {
    slots[names[i]] = {{"index", i}, {"anchor", {0.0, 1.0}}, {"sortingOrder", 10 * i}};
  }
  const auto item = [](const char* id, const char* set, const char* slot) {
    return json{{"id", id},
                {"set", set},
                {"slot", slot},
                {"sprite", "pic"},
                {"icon", "pic"},
                {"localPos", {0.0, 0.5}},
                {"lock", {{"kind", "free"}}},
                {"page", {{"position", {1.0, 2.0}}, {"scale", 0.5}}}};
  };
  json top = item("rainy_tee", "rainy", "UPPER");
  top["shirts"] = {"pic"};
  json hat = item("rainy_hat", "rainy", "HEAD");
  hat["lock"] = {{"kind", "coins"}, {"coins", 40}};
  return {{"type", "WardrobeData"},
          {"rig", {{"slots", slots}}},
          {"dolls",
           {{{"index", 0}, {"name", "Lily"}, {"body", "pic"}, {"defaults", {{"HAIR", "pic"}}}}}},
          {"book", {{"pages", {"pic", "pic"}}, {"nameTags", {"pic", "pic"}}}},
          {"sets",
           {{{"id", "rainy"}, {"catalogName", "Rainy"}, {"items", {"rainy_tee", "rainy_hat"}}},
            {{"id", "school"}, {"catalogName", "School"}, {"items", {"school_shoes"}}}}},
          {"items", {top, hat, item("school_shoes", "school", "SHOE")}}};
}

// Writes `wardrobe` as Wardrobe/Wardrobe.json under `content`, with the
// cooked picture art/pic.png every id of SmallWardrobe names.
inline void WriteWardrobe(const std::filesystem::path& content, const nlohmann::json& wardrobe) {
  std::filesystem::create_directories(content / "Wardrobe");
  std::filesystem::create_directories(content / "art");
  engine::Image(4, 4, engine::Rgba8{255, 0, 0, 255}).SavePng(content / "art" / "pic.png");
  std::ofstream(content / "Wardrobe" / "Wardrobe.json") << wardrobe.dump(2);
}

}  // namespace game::test
