#pragma once
// The photos of finished dolls that the doll house shows: read back from the
// data folder at start-up, one entry per doll the player has finished, and
// joined by the photo of each doll finished during the run.

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace game {

class DollPhotos {
 public:
  // The photo of the most recently finished doll, in the data folder.
  static constexpr std::string_view DOLL_PHOTO_FILE = "CaptureImage/CameraScreenShot.png";

  // The picture in the file as a sprite (pivot in the middle, one pixel per
  // unit); null for an empty path, a missing file or one that is no image.
  std::shared_ptr<engine::Sprite> LoadSprite(const std::filesystem::path& path) const;
  // Adds the latest doll photo `CaptureDoll` times (the list the doll house
  // indexes), then calls `callback`.
  void LoadSpritePersistentDataPath(std::function<void()> callback = {});
  // A sprite over the whole photo, remembered for AddToListSprite.
  std::shared_ptr<engine::Sprite> ConvertTextureToSprite(std::shared_ptr<engine::Texture> texture);
  // Appends the remembered photo unless it is already on the list; older
  // photos no room of the house seats then give their pictures up
  // (ReleaseUnseatedPhotos).
  void AddToListSprite();
  // Every entry but the newest that no room seats ("doll_in_room") shows the
  // newest photo, as after a restart, and holds no picture of its own.
  void ReleaseUnseatedPhotos();
  // The newest photo; null when there is none.
  std::shared_ptr<engine::Sprite> GetSpriteDoll() const;
  const std::vector<std::shared_ptr<engine::Sprite>>& ListSpriteDoll() const {
    return listSpriteDoll_;
  }
  // Where the latest doll photo is kept; empty when the run keeps no files.
  static std::filesystem::path DollPhotoPath();

 private:
  std::vector<std::shared_ptr<engine::Sprite>> listSpriteDoll_;
  std::shared_ptr<engine::Sprite> spriteTemp_;
};

}  // namespace game
