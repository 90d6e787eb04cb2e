#include "tools/synth/output/SoundExport.h"

#include <cmath>
#include <future>
#include <string>

#include "tools/synth/output/WavWriter.h"

namespace synth {

nlohmann::ordered_json Manifest(const std::vector<ExportedSound>& sounds) {
  nlohmann::ordered_json manifest;
  manifest["sampleRate"] = kSampleRate;
  manifest["effects"] = nlohmann::ordered_json::array();
  manifest["stars"] = nlohmann::ordered_json::array();
  manifest["music"] = nlohmann::ordered_json::array();
  for (const ExportedSound& s : sounds) {
    nlohmann::ordered_json entry;
    entry[s.asset.group == SoundGroup::kStarVariant ? "variant" : "index"] = s.asset.index;
    entry["name"] = s.asset.name;
    entry["file"] = s.asset.file;
    entry["channels"] = s.channels;
    entry["frames"] = s.frames;
    // Microsecond precision is plenty, and keeps the file readable.
    entry["durationSeconds"] = std::round(SecondsOf(s.frames) * 1e6) / 1e6;
    switch (s.asset.group) {
      case SoundGroup::kEffect:
        manifest["effects"].push_back(entry);
        break;
      case SoundGroup::kStarVariant:
        manifest["stars"].push_back(entry);
        break;
      case SoundGroup::kMusic:
        entry["loop"] = true;
        manifest["music"].push_back(entry);
        break;
    }
  }
  return manifest;
}

std::vector<ExportedSound> ExportSounds(
    const std::filesystem::path& outDir, const std::filesystem::path& manifestFile,
    const std::function<void(const SoundAsset&, const RenderedSound&)>& onRendered) {
  // An old manifest would vouch for a set this run may not finish.
  std::filesystem::remove(manifestFile);
  const std::vector<SoundAsset> assets = SoundCatalog();
  // Each sound depends on nothing but its own recipe and seeds, so they render side by side;
  // results are collected in catalogue order, so the output does not depend on the timing.
  std::vector<std::future<RenderedSound>> renders;
  for (const SoundAsset& asset : assets) {
    renders.push_back(std::async(std::launch::async, [&asset] { return RenderAsset(asset); }));
  }

  std::vector<ExportedSound> exported;
  for (size_t i = 0; i < assets.size(); ++i) {
    const RenderedSound sound = renders[i].get();
    if (onRendered) onRendered(assets[i], sound);
    const std::filesystem::path path = outDir / assets[i].file;
    std::filesystem::create_directories(path.parent_path());
    std::vector<int16_t> pcm;
    try {
      pcm = ToPcm16(sound.samples);
    } catch (const ClippingError& e) {
      throw ClippingError(assets[i].file + ": " + e.what());
    }
    WriteFileAtomically(path, EncodeWav(pcm, sound.channels, kSampleRate));
    exported.push_back({assets[i], sound.channels, sound.frames()});
  }
  const std::string text = Manifest(exported).dump(2) + "\n";
  if (manifestFile.has_parent_path())
    std::filesystem::create_directories(manifestFile.parent_path());
  WriteFileAtomically(manifestFile, std::as_bytes(std::span(text)));
  return exported;
}

}  // namespace synth
