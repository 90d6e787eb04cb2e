/*
 * Lists the sounds to produce with their output paths, and renders one of them on request. Listing
 * and rendering draw on the same cue and music tables, so an asset is found again by its group and
 * index; its name serves only the error message and its path is not consulted. Each result is
 * mastered before it is returned.
 */
#include "tools/synth/output/SoundCatalog.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>

#include "tools/synth/cues/Cues.h"
#include "tools/synth/music/Sequencer.h"
#include "tools/synth/music/Songs.h"
#include "tools/synth/output/Mastering.h"
#include "tools/synth/output/WavWriter.h"

namespace synth {
namespace {

std::string Lowercase(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::vector<SoundAsset> SoundCatalog() {
  std::vector<SoundAsset> assets;
  for (const CueRecipe& cue : EffectCues()) {
    // The asset keeps the cue's own spelling, while the path is lowercased and its index padded to
    // two digits, so 3 becomes "03".
    assets.push_back({SoundGroup::kEffect, cue.index, std::string(cue.name),
                      fmt::format("sfx/{:02}_{}.wav", cue.index, Lowercase(cue.name))});
  }
  // Star variants count from 1, and that number is also what RenderStarVariant receives.
  for (int variant = 1; variant <= kStarVariants; ++variant) {
    const std::string name = fmt::format("star_{}", variant);
    assets.push_back({SoundGroup::kStarVariant, variant, name, "sfx/" + name + ".wav"});
  }
  for (const MusicPiece& piece : MusicPieces()) {
    assets.push_back({SoundGroup::kMusic, piece.index, std::string(piece.name),
                      fmt::format("music/{}_{}.wav", piece.index, piece.name)});
  }
  return assets;
}

RenderedSound RenderAsset(const SoundAsset& asset) {
  switch (asset.group) {
    case SoundGroup::kEffect:
      for (const CueRecipe& cue : EffectCues()) {
        if (cue.index == asset.index) return {1, MasterCue(cue.render())};
      }
      // An index not in the table leaves the switch and ends in the throw below.
      break;
    case SoundGroup::kStarVariant:
      return {1, MasterCue(RenderStarVariant(asset.index))};
    case SoundGroup::kMusic:
      for (const MusicPiece& piece : MusicPieces()) {
        if (piece.index == asset.index) {
          // Rendered with the default options: one pass, with the tail folded back so the loop
          // joins.
          return {2, Interleave(MasterMusic(RenderSong(piece.compose())))};
        }
      }
      break;
  }
  throw std::out_of_range("no recipe for " + asset.name);
}

}  // namespace synth
