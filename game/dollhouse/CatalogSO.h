#pragma once
// A furniture catalogue of the doll house: a designer-made data asset
// grouping the furniture items of one kind.
//
// Only what the saved unlock lists need so far: the catalogue's asset name,
// which names the store key of its list ("Unlock_" + name) and so must never
// be empty. The doll-house work extends it with the catalogue's kind, icon
// and items.

#include <string>

namespace game {

struct CatalogSO {
  std::string name;
};

}  // namespace game
