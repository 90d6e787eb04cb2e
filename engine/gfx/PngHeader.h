#pragma once
// The size a PNG file declares in its header, read without decoding it: a
// texture can be made (and its sprites measured) long before its pixels are
// needed.

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <span>

namespace engine {

// Nothing when the bytes do not start like a PNG (signature, then the IHDR
// chunk) or declare an empty picture.
std::optional<glm::ivec2> ReadPngSize(std::span<const std::byte> start);
std::optional<glm::ivec2> ReadPngSize(const std::filesystem::path& file);

}  // namespace engine
