/*
 * Finds or makes a blurred texture for a source and a rounded blur level. Get first retires
 * outdated entries, then searches, and on a miss blurs the source's CPU pixels and stores the
 * result, pushing out the least recently used entry when full. The returned pointer is borrowed.
 */
#include "engine/gfx/BlurCache.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Blur.h"
#include "engine/gfx/Texture.h"

namespace engine {
namespace {

int LevelFor(float amount) {
  return static_cast<int>(std::lround(std::clamp(amount, 0.0f, 1.0f) * BlurCache::LEVELS));
}

}  // namespace

int BlurCache::RadiusFor(glm::ivec2 size, float amount) {
  const int level = LevelFor(amount);
  if (level == 0) return 0;
  const float longest = static_cast<float>(std::max(size.x, size.y));
  // A 1000-pixel side at amount 0.5 is level 16 of 32, giving a radius of 20.
  const float radius = longest * MAX_RADIUS_SHARE * static_cast<float>(level) / LEVELS;
  return std::max(1, static_cast<int>(std::lround(radius)));
}

const Texture* BlurCache::Get(const Texture& source, float amount) {
  const int level = LevelFor(amount);
  if (level == 0) return &source;
  const uint64_t version = source.version();
  ++useClock_;
  // This sweep has to come before the search: a new texture may sit at the address of a dead one,
  // and the search compares neither lifetime nor version.
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Gone textures, and older pictures of this one, will never be asked for.
    const bool stale = it->alive.expired() || (it->source == &source && it->version != version);
    it = stale ? Retire(it) : it + 1;
  }
  for (Entry& entry : entries_) {
    if (entry.source == &source && entry.level == level) {
      entry.lastUse = useClock_;
      return entry.blurred.get();
    }
  }
  std::shared_ptr<const Image> pixels = source.pixels();
  if (!pixels || pixels->empty()) return &source;
  std::shared_ptr<Texture> blurred = Texture::FromImage(
      BlurImage(*pixels, RadiusFor(source.size(), amount)), {.keepCpuCopy = false});
  ++blursComputed_;
  if (!blurred) return &source;
  if (entries_.size() >= MAX_ENTRIES) {
    Retire(std::min_element(entries_.begin(), entries_.end(),
                            [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; }));
  }
  entries_.push_back({&source, source.weak_from_this(), version, level, blurred, useClock_});
  return blurred.get();
}

// Moves the blur to the retired list instead of freeing it, and returns the entry after the erased
// one so the sweep in Get can go on.
std::vector<BlurCache::Entry>::iterator BlurCache::Retire(std::vector<Entry>::iterator entry) {
  retired_.push_back(std::move(entry->blurred));
  return entries_.erase(entry);
}

}  // namespace engine
