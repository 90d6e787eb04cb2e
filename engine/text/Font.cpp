#include "engine/text/Font.h"

#include "engine/text/FontCache.h"

namespace engine {
namespace {
// Coverage and names do not depend on the size; any opened size will do.
constexpr int QUERY_SIZE = 16;
}  // namespace

Font::Font(std::shared_ptr<FontCache> cache, std::filesystem::path file)
    : cache_(std::move(cache)), file_(std::move(file)) {}

TTF_Font* Font::AtSize(int pixelSize) const {
  return valid() ? cache_->Open(file_, pixelSize) : nullptr;
}

bool Font::Covers(char32_t codePoint) const {
  TTF_Font* face = AtSize(QUERY_SIZE);
  return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(codePoint)) != 0;
}

std::string Font::familyName() const {
  TTF_Font* face = AtSize(QUERY_SIZE);
  const char* name = face ? TTF_FontFaceFamilyName(face) : nullptr;
  return name ? name : "";
}

}  // namespace engine
