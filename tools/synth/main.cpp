// pdd_synth: makes every sound of the game from code, at build time.
//
//   pdd_synth --out DIR [--manifest FILE] [--report]
//
// Writes DIR/sfx/*.wav, DIR/music/*.wav and the list of them, DIR/sounds.json unless --manifest
// puts it elsewhere. The same program always writes the same bytes. With --report it prints, per
// sound, the figures that stand in for listening: length, peak, RMS, spectral centroid, spectral
// flatness, and loudness for the music.

#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>

#include "tools/synth/output/Analysis.h"
#include "tools/synth/output/SoundExport.h"
#include "tools/synth/output/WavWriter.h"

namespace {

constexpr std::string_view kUsage =
    "usage: pdd_synth --out DIR [--manifest FILE] [--report]\n"
    "  --out DIR        folder to write sfx/ and music/ into\n"
    "  --manifest FILE  where to write the list of sounds (default: DIR/sounds.json)\n"
    "  --report         print level and spectrum figures for every sound\n";

struct Options {
  std::filesystem::path outDir;
  std::filesystem::path manifestFile;  // empty: outDir/sounds.json
  bool report = false;
};

std::optional<Options> ParseArguments(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      options.outDir = argv[++i];
    } else if (arg == "--manifest" && i + 1 < argc) {
      options.manifestFile = argv[++i];
    } else if (arg == "--report") {
      options.report = true;
    } else {
      return std::nullopt;
    }
  }
  if (options.outDir.empty()) return std::nullopt;
  if (options.manifestFile.empty()) options.manifestFile = options.outDir / "sounds.json";
  return options;
}

// One line of figures; music is measured on its left+right average, plus its loudness.
void PrintFigures(const synth::SoundAsset& asset, const synth::RenderedSound& sound) {
  synth::Mono mono(sound.frames());
  synth::Stereo stereo;
  for (size_t i = 0; i < sound.frames(); ++i) {
    if (sound.channels == 1) {
      mono[i] = sound.samples[i];
    } else {
      stereo.left.push_back(sound.samples[2 * i]);
      stereo.right.push_back(sound.samples[2 * i + 1]);
      mono[i] = 0.5f * (stereo.left.back() + stereo.right.back());
    }
  }
  const synth::SoundStats stats = synth::Analyse(mono);
  const double peak =
      sound.channels == 1 ? stats.peakDbfs : synth::GainToDb(synth::PeakOf(sound.samples));
  std::string loudness;
  if (sound.channels == 2)
    loudness = fmt::format("  {:6.1f} LUFS", synth::IntegratedLoudness(stereo));
  fmt::print(
      "{:<28} {:7.3f} s  peak {:6.2f} dBFS  rms {:6.1f} dBFS  centroid {:6.0f} Hz  "
      "flatness {:5.3f}{}\n",
      asset.file, stats.seconds, peak, stats.rmsDbfs, stats.centroidHz, stats.flatness, loudness);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseArguments(argc, argv);
  if (!options) {
    std::fputs(kUsage.data(), stderr);
    return 2;
  }
  try {
    const auto exported = synth::ExportSounds(
        options->outDir, options->manifestFile,
        options->report
            ? PrintFigures
            : std::function<void(const synth::SoundAsset&, const synth::RenderedSound&)>{});
    fmt::print("pdd_synth: wrote {} sounds to {} and their list to {}\n", exported.size(),
               options->outDir.string(), options->manifestFile.string());
    return 0;
  } catch (const synth::ClippingError& e) {
    fmt::print(stderr, "pdd_synth: a sound would clip, nothing more written: {}\n", e.what());
  } catch (const std::exception& e) {
    fmt::print(stderr, "pdd_synth: {}\n", e.what());
  }
  return 1;
}
