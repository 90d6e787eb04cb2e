#pragma once
// One dialog line in every language, with the voice clip it is spoken with:
//
//   BoxChatLocalizeData/Sellect/Sellect01.json
//     { "type": "LocalizeSO", "listLocalizeInfo": [
//         { "TextData": "Yay, I'm free! Thank you!", "AudioData": "Voice/en/select_free" },
//         { "TextData": "Tuyệt quá, mình được tự do rồi! Cảm ơn bạn!", "AudioData":
//         "Voice/vi/select_free" },
//         ... ] }
//
// `listLocalizeInfo` holds one entry per language id (Languages.h). A voice
// clip is named by resource path and may be empty; clips are made at build
// time (tools/voice) and are looked up only when the line is spoken, so a
// build without them shows its lines unspoken. The checks ask for all five
// languages, no empty line, and each voice in its own language's folder.
//
// Dialog assets are found by kind and number (BoxChatPath.h) through
// Localization::GetBoxChatLocalizeData.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"

namespace engine {
class AudioClip;
class ComponentRegistry;
}  // namespace engine

namespace game {

struct LocalizeInfo {
  std::string TextData;   // the line
  std::string AudioData;  // resource path of its voice clip; empty: read, not heard

  // The voice clip, or null when there is none (or it was not made).
  std::shared_ptr<const engine::AudioClip> Voice() const;
};

class LocalizeSO final : public engine::DataAsset {
 public:
  const std::vector<LocalizeInfo>& GetLocalizeInfo() const { return listLocalizeInfo_; }
  void SetLocalizeInfo(std::vector<LocalizeInfo> lines) { listLocalizeInfo_ = std::move(lines); }

 private:
  std::vector<LocalizeInfo> listLocalizeInfo_;
};

// Registers "LocalizeSO" and its checks.
void RegisterLocalizeSOType(engine::ComponentRegistry& types);

}  // namespace game
