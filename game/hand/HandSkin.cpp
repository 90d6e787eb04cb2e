/*
 * Packs the separate pose drawings of each hand skin into one texture and hands out sprites that
 * are rectangles of it. LoadSkins reads the skin set, joins each skin's pixels with Compose and
 * uploads the result; Dress and PoseResolver then cut their sprites from the first skin. Compose
 * and PoseRect place a pose by the same index, so a sprite cut from one skin fits the others, and
 * the material's main texture decides which skin is seen.
 */
#include "game/hand/HandSkin.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/content/AssetSource.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hand/HandSkinSet.h"

namespace game {
namespace {

// The order follows the HandPose values, because both lookups below use the position here as the
// enum value.
constexpr std::array<std::string_view, HAND_POSE_COUNT> POSE_NAMES = {"Idle", "Pick", "Release",
                                                                      "Click", "TutorialPointer"};

}  // namespace

std::string_view HandSkin::PoseName(HandPose pose) {
  return POSE_NAMES[static_cast<size_t>(pose)];
}

// The match is exact and case-sensitive; an unknown name gives nullopt, not a default pose.
std::optional<HandPose> HandSkin::PoseFromName(std::string_view name) {
  for (int i = 0; i < HAND_POSE_COUNT; ++i) {
    if (POSE_NAMES[static_cast<size_t>(i)] == name) return static_cast<HandPose>(i);
  }
  return std::nullopt;
}

engine::PixelRect HandSkin::PoseRect(HandPose pose) {
  const int index = static_cast<int>(pose);
  // With drawings 224 pixels wide, Release (2) starts at x = 448 and ends at 672.
  return {static_cast<float>(index * POSE_PIXELS.x), 0.0f, static_cast<float>(POSE_PIXELS.x),
          static_cast<float>(POSE_PIXELS.y)};
}

engine::Image HandSkin::Compose(std::span<const engine::Image> poses) {
  engine::Image skin(POSE_PIXELS.x * HAND_POSE_COUNT, POSE_PIXELS.y);
  // Drawings beyond the last pose are ignored; with fewer, the remaining places stay as the new
  // image made them.
  const int count = std::min(static_cast<int>(poses.size()), HAND_POSE_COUNT);
  for (int index = 0; index < count; ++index) {
    const engine::Image& pose = poses[static_cast<size_t>(index)];
    // Rows are stored from the top; keep the bottom-left corners together so
    // that the pivot, measured from the bottom, means the same in both.
    const int width = std::min(pose.width, POSE_PIXELS.x);
    const int height = std::min(pose.height, POSE_PIXELS.y);
    for (int y = 0; y < height; ++y) {
      // For a drawing 300 rows high, y = 0 copies row 299 to row 319 and y = 299 copies row 0 to
      // row 20, so the top 20 rows of the place stay empty.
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

std::vector<std::shared_ptr<engine::Texture>> HandSkin::LoadSkins(engine::AssetSource* source) {
  std::vector<std::shared_ptr<engine::Texture>> skins;
  if (!source) {
    spdlog::warn("No hand skins: there is no content to take them from");
    return skins;
  }
  engine::LoadResult<engine::DataAsset> loaded = source->LoadDataAsset(HandSkinSet::RESOURCE_PATH);
  const auto* set = dynamic_cast<const HandSkinSet*>(loaded.asset.get());
  if (!set) {
    spdlog::warn("No hand skins: {}", loaded ? "not a HandSkins asset" : loaded.ErrorText());
    return skins;
  }
  for (const HandSkinDrawings& skin : set->skins) {
    std::vector<engine::Image> poses;
    for (const std::shared_ptr<engine::Sprite>& pose : skin.poses) {
      // Read for the composition only: the pose drawings are not drawn.
      const auto pixels = pose && pose->texture() ? pose->texture()->PixelsForOneRead() : nullptr;
      // Stopping early leaves the list short, and the size check below takes that as the sign to
      // drop the whole skin.
      if (!pixels) break;
      poses.push_back(*pixels);
    }
    if (poses.size() != skin.poses.size()) {
      spdlog::warn("Hand skin '{}' is left out: a pose drawing has no pixels", skin.name);
      // Later skins move up by one, so a position in the result can differ from the position in
      // the set.
      continue;
    }
    // Only drawn, never read back: no copy stays once it is on the device.
    skins.push_back(engine::Texture::FromImage(Compose(poses), {.keepCpuCopy = false}));
  }
  return skins;
}

std::shared_ptr<engine::Material> HandSkin::Dress(
    engine::SpriteRenderer& renderer, std::span<const std::shared_ptr<engine::Texture>> skins,
    HandPose pose) {
  auto material = engine::Material::Create();
  if (!skins.empty()) {
    material->SetTexture(engine::Material::MAIN_TEX, skins.front());
    renderer.setSprite(PoseSprite(skins.front(), pose));
  }
  // The material is assigned without skins too, so the caller gets one it can write to in either
  // case.
  renderer.setMaterial(material);
  return material;
}

std::function<std::shared_ptr<engine::Sprite>(std::string_view)> HandSkin::PoseResolver(
    std::span<const std::shared_ptr<engine::Texture>> skins) {
  std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> poses;
  if (!skins.empty()) {
    for (int i = 0; i < HAND_POSE_COUNT; ++i) {
      const auto which = static_cast<HandPose>(i);
      poses.emplace(std::string(PoseName(which)), PoseSprite(skins.front(), which));
    }
  }
  // The map moves into the returned function, which keeps the sprites alive after this call; an
  // unknown name gives null.
  return [poses = std::move(poses)](std::string_view name) -> std::shared_ptr<engine::Sprite> {
    const auto found = poses.find(name);
    return found == poses.end() ? nullptr : found->second;
  };
}

}  // namespace game
