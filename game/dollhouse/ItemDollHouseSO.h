#pragma once
// One doll-house furniture item: a designer-made data asset.
//
// Only what the saved unlock lists need so far: the item's id and the
// catalogue it belongs to (not owned; assets outlive everything that refers
// to them). The doll-house work extends it with the item's kind, lock,
// price and pictures.

namespace game {

struct CatalogSO;

struct ItemDollHouseSO {
  int ItemID = 0;
  const CatalogSO* Catalog = nullptr;
};

}  // namespace game
