#include "game/core/DollPhotos.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/World.h"
#include "game/core/GameWorld.h"
#include "game/core/UserData.h"
#include "game/dollhouse/DollHouseKinds.h"

namespace game {
namespace {

// Doll photos are shown one texture pixel per world unit.
constexpr float PHOTO_PIXELS_PER_UNIT = 1.0f;

std::shared_ptr<engine::Sprite> WholeTextureSprite(std::shared_ptr<engine::Texture> texture) {
  if (!texture) return nullptr;
  return engine::Sprite::Create(std::move(texture), PHOTO_PIXELS_PER_UNIT);
}

}  // namespace

std::filesystem::path DollPhotos::DollPhotoPath() {
  const std::filesystem::path& folder = GameWorld::Get().dataFolder();
  if (folder.empty()) return {};
  return folder / DOLL_PHOTO_FILE;
}

std::shared_ptr<engine::Sprite> DollPhotos::LoadSprite(const std::filesystem::path& path) const {
  std::error_code error;
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) return nullptr;
  std::optional<engine::Image> picture = engine::Image::Load(path);
  if (!picture) return nullptr;  // the image loader has said why
  return WholeTextureSprite(
      engine::Texture::FromImage(std::move(*picture), {.keepCpuCopy = false}));
}

void DollPhotos::LoadSpritePersistentDataPath(std::function<void()> callback) {
  const int copies = UserData::CaptureDoll();
  if (copies > 0) {
    // Every entry is the same latest photo: read it once and share the
    // picture between the entries.
    if (std::shared_ptr<engine::Sprite> photo = LoadSprite(DollPhotoPath())) {
      listSpriteDoll_.push_back(photo);
      for (int i = 1; i < copies; ++i) {
        listSpriteDoll_.push_back(WholeTextureSprite(photo->texture()));
      }
    }
  }
  if (callback) callback();
}

std::shared_ptr<engine::Sprite> DollPhotos::ConvertTextureToSprite(
    std::shared_ptr<engine::Texture> texture) {
  spriteTemp_ = WholeTextureSprite(std::move(texture));
  return spriteTemp_;
}

void DollPhotos::AddToListSprite() {
  if (!spriteTemp_) return;
  if (std::find(listSpriteDoll_.begin(), listSpriteDoll_.end(), spriteTemp_) !=
      listSpriteDoll_.end()) {
    return;
  }
  listSpriteDoll_.push_back(spriteTemp_);
  ReleaseUnseatedPhotos();
}

void DollPhotos::ReleaseUnseatedPhotos() {
  if (listSpriteDoll_.empty()) return;
  std::vector<bool> seated(listSpriteDoll_.size(), false);
  for (int room = 0; room < DOLL_HOUSE_ROOM_COUNT; ++room) {
    const int photo = UserData::DollInRoom(room);
    if (photo >= 0 && photo < static_cast<int>(seated.size())) {
      seated[static_cast<size_t>(photo)] = true;
    }
  }
  // The house seats only the newest photo; an older one no room shows is
  // never shown again, so its entry shares the newest picture, as the list
  // read back at start-up does, and its own picture goes.
  const std::shared_ptr<engine::Sprite>& newest = listSpriteDoll_.back();
  for (size_t i = 0; i + 1 < listSpriteDoll_.size(); ++i) {
    if (!seated[i] && listSpriteDoll_[i] != newest) {
      listSpriteDoll_[i] = WholeTextureSprite(newest->texture());
    }
  }
}

std::shared_ptr<engine::Sprite> DollPhotos::GetSpriteDoll() const {
  if (listSpriteDoll_.empty()) return nullptr;
  return listSpriteDoll_.back();
}

}  // namespace game
