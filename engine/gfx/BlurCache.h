#pragma once
// Blurred copies of textures for the Blur material, each worked out once per
// (texture picture, amount) and kept while the texture lives. Amounts are
// rounded to LEVELS steps so a blur being tweened in costs a bounded number
// of blurs, not one per frame.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class Texture;

class BlurCache {
 public:
  static constexpr int LEVELS = 32;
  // The blur radius at amount 1, as a share of the texture's longer side.
  static constexpr float MAX_RADIUS_SHARE = 0.04f;
  static constexpr size_t MAX_ENTRIES = 16;

  // `source` blurred by amount (0..1). The source itself for amount 0 or when
  // its pixels are not available.
  const Texture* Get(const Texture& source, float amount);

  // Lets go of blurs dropped this frame; until then they stay valid, as the
  // renderer may still hold them in a batch.
  void EndFrame() { retired_.clear(); }

  static int RadiusFor(glm::ivec2 size, float amount);
  int blursComputed() const { return blursComputed_; }
  size_t entryCount() const { return entries_.size(); }

 private:
  struct Entry {
    const Texture* source;               // compared only while `alive` holds
    std::weak_ptr<const Texture> alive;  // the source texture
    uint64_t version;
    int level;
    std::shared_ptr<Texture> blurred;
    uint64_t lastUse;
  };

  std::vector<Entry>::iterator Retire(std::vector<Entry>::iterator entry);

  std::vector<Entry> entries_;
  std::vector<std::shared_ptr<Texture>> retired_;
  uint64_t useClock_ = 0;
  int blursComputed_ = 0;
};

}  // namespace engine
