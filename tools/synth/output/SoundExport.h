#pragma once
// Renders the whole catalogue into a folder: the WAV files, then the manifest that lists them
// ("sounds.json"). The manifest is written last, so its presence means the set is complete.

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

#include "tools/synth/output/SoundCatalog.h"

namespace synth {

struct ExportedSound {
  SoundAsset asset;
  int channels = 1;
  size_t frames = 0;
};

// Manifest of the given sounds, grouped as the game looks them up:
//   {"sampleRate": 44100,
//    "effects": [{"index", "name", "file", "channels", "frames", "durationSeconds"}, ...],
//    "stars":   [{"variant", "name", "file", ...}, ...],
//    "music":   [{"index", "name", "file", ..., "loop": true}, ...]}
nlohmann::ordered_json Manifest(const std::vector<ExportedSound>& sounds);

// The manifest goes to `manifestFile` (its "file" entries are relative to `outDir`).
// `onRendered` (optional) sees each sound before it is written, e.g. to print its figures.
// Throws ClippingError (WavWriter.h) if any sound would clip; nothing more is written then.
std::vector<ExportedSound> ExportSounds(
    const std::filesystem::path& outDir, const std::filesystem::path& manifestFile,
    const std::function<void(const SoundAsset&, const RenderedSound&)>& onRendered = {});

}  // namespace synth
