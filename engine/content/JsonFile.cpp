#include "engine/content/JsonFile.h"

#include <fstream>
#include <sstream>
#include <string_view>

namespace engine {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& onDisk,
                                           const std::string& file, ContentErrors& errors) {
  std::ifstream in(onDisk, std::ios::binary);
  if (!in) {
    errors.push_back({file, "", "cannot be opened"});
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    // "[json.exception.parse_error.101] parse error at line 3, column 5: ..."
    std::string_view message = e.what();
    if (const size_t end = message.find("] ");
        message.starts_with("[json.") && end != message.npos) {
      message.remove_prefix(end + 2);
    }
    errors.push_back({file, "", "not valid JSON: " + std::string(message)});
    return std::nullopt;
  }
}

}  // namespace engine
