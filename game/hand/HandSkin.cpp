#include "game/hand/HandSkin.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/Texture.h"

namespace game {
namespace {

constexpr std::array<std::string_view, HAND_POSE_COUNT> kPoseNames = {"Idle", "Pick", "Release",
                                                                      "Click", "TutorialPointer"};

// The manifest's sprite id of each pose in a skin entry.
std::optional<std::string> PoseSpriteId(const nlohmann::json& skin, HandPose pose) {
  if (pose == HandPose::TutorialPointer) {
    const auto it = skin.find("tutorialPointer");
    if (it == skin.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
  }
  const auto states = skin.find("states");
  if (states == skin.end() || !states->is_object()) return std::nullopt;
  const auto it = states->find(std::string(HandSkin::PoseName(pose)));
  if (it == states->end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// The cooked file of a sprite id: the manifest's "file", else "<id>.png".
std::filesystem::path SpriteFile(const nlohmann::json& manifest, const std::string& id) {
  const auto sprites = manifest.find("sprites");
  if (sprites != manifest.end() && sprites->contains(id)) {
    const auto& entry = (*sprites)[id];
    if (entry.contains("file") && entry["file"].is_string()) {
      return entry["file"].get<std::string>();
    }
  }
  return id + ".png";
}

}  // namespace

std::string_view HandSkin::PoseName(HandPose pose) {
  return kPoseNames[static_cast<size_t>(pose)];
}

std::optional<HandPose> HandSkin::PoseFromName(std::string_view name) {
  for (int i = 0; i < HAND_POSE_COUNT; ++i) {
    if (kPoseNames[static_cast<size_t>(i)] == name) return static_cast<HandPose>(i);
  }
  return std::nullopt;
}

engine::PixelRect HandSkin::PoseRect(HandPose pose) {
  const int index = static_cast<int>(pose);
  return {static_cast<float>(index * POSE_PIXELS.x), 0.0f, static_cast<float>(POSE_PIXELS.x),
          static_cast<float>(POSE_PIXELS.y)};
}

engine::Image HandSkin::Compose(std::span<const engine::Image> poses) {
  engine::Image skin(POSE_PIXELS.x * HAND_POSE_COUNT, POSE_PIXELS.y);
  const int count = std::min(static_cast<int>(poses.size()), HAND_POSE_COUNT);
  for (int index = 0; index < count; ++index) {
    const engine::Image& pose = poses[static_cast<size_t>(index)];
    // Rows are stored from the top; keep the bottom-left corners together so
    // that the pivot, measured from the bottom, means the same in both.
    const int width = std::min(pose.width, POSE_PIXELS.x);
    const int height = std::min(pose.height, POSE_PIXELS.y);
    for (int y = 0; y < height; ++y) {
      const int fromRow = pose.height - 1 - y;
      const int toRow = POSE_PIXELS.y - 1 - y;
      for (int x = 0; x < width; ++x) {
        skin.Set(index * POSE_PIXELS.x + x, toRow, pose.Get(x, fromRow));
      }
    }
  }
  return skin;
}

std::shared_ptr<engine::Sprite> HandSkin::PoseSprite(std::shared_ptr<engine::Texture> skin,
                                                     HandPose pose) {
  if (!skin) return nullptr;
  return engine::Sprite::Create(std::move(skin), PoseRect(pose), PIVOT, PIXELS_PER_UNIT);
}

std::vector<std::shared_ptr<engine::Texture>> HandSkin::LoadSkins(
    const std::filesystem::path& artFolder) {
  std::vector<std::shared_ptr<engine::Texture>> skins;
  std::ifstream file(artFolder / "manifest.json");
  const nlohmann::json manifest = nlohmann::json::parse(file, nullptr, false);
  const auto hand = manifest.is_object() ? manifest.find("hand") : manifest.end();
  if (manifest.is_discarded() || hand == manifest.end() || !hand->is_object() ||
      !hand->contains("skins") || !(*hand)["skins"].is_object()) {
    spdlog::warn("No hand skins: the art manifest in {} lists none", artFolder.string());
    return skins;
  }
  const nlohmann::json& listed = (*hand)["skins"];
  for (const auto& [name, skin] : listed.items()) {
    std::vector<engine::Image> poses;
    bool complete = true;
    for (int i = 0; i < HAND_POSE_COUNT && complete; ++i) {
      const auto id = PoseSpriteId(skin, static_cast<HandPose>(i));
      std::optional<engine::Image> image;
      if (id) image = engine::Image::Load(artFolder / SpriteFile(manifest, *id));
      complete = image.has_value();
      if (image) poses.push_back(std::move(*image));
    }
    if (!complete) {
      spdlog::warn("Hand skin '{}' is left out: a pose drawing is missing", name);
      continue;
    }
    skins.push_back(engine::Texture::FromImage(Compose(poses)));
  }
  return skins;
}

}  // namespace game
