#pragma once
// Checks all the content at once, for the build and for
// `paperdoll --validate-content`: every JSON file under the content folder
// is loaded the way the game would load it (templates, data assets, the
// engine's own assets, sprite sidecars), each by what it says it is (its
// "type"; without one, a template, or a clip if it has only a clip's keys),
// with every problem collected, plus
// the resource paths the game's code names, which must exist:
//   "Stories/Story1"          an asset with that path (any kind)
//   "ItemDollHouseData/Bed/"  a folder holding at least one asset
// Files under art/ other than sprite sidecars (notes of the artists) are
// only checked to be JSON.

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>

#include "engine/content/ContentError.h"

namespace engine {

class ComponentRegistry;
class Resources;
struct ResourcesOptions;

struct ValidationSummary {
  ContentErrors errors;  // each problem once, in file order
  int filesChecked = 0;

  bool ok() const { return errors.empty(); }
};

// With the engine's own types only.
ValidationSummary ValidateAll(const std::filesystem::path& contentRoot,
                              std::span<const std::string> namedByCode = {});
// With `types` (the game's registrations and validators), in a cache of its own.
ValidationSummary ValidateAll(const ResourcesOptions& options,
                              std::shared_ptr<ComponentRegistry> types,
                              std::span<const std::string> namedByCode = {});

// Prints each problem as "file: field: message", then a summary line;
// returns 0 when all is well, 1 otherwise.
int PrintValidation(const ValidationSummary& summary, std::ostream& out);

// The --validate-content command. The first form knows only the engine's
// types; the program passes its Resources, with the game's types registered,
// to the second.
int ValidateContentCommand(const std::filesystem::path& contentRoot, std::ostream& out);
int ValidateContentCommand(const Resources& resources, std::ostream& out,
                           std::span<const std::string> namedByCode = {});

}  // namespace engine
