/*
 * Describes the wardrobe data asset to the registry from the bottom up: slot names, then the rig,
 * dolls and makeup, then the book, then the items, and last the WardrobeData asset that gathers
 * them. Fields point straight at data members. Sprite ids, colours, lists and slot maps are given
 * a codec explicitly, while the other fields leave the choice to the registry. CheckWardrobe is
 * attached at the end to judge the asset as a whole.
 */
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ListCodec.h"
#include "engine/content/StructCodec.h"
#include "game/content/ArtSpriteCodec.h"
#include "game/content/GameContentTypes.h"
#include "game/wardrobe/SlotId.h"
#include "game/wardrobe/WardrobeData.h"
#include "game/wardrobe/WardrobeRules.h"

namespace game {
namespace {

using SpriteList = engine::ListCodec<ArtSpriteIdCodec>;
using engine::ColorCodec;

void RegisterSlots(engine::ComponentRegistry& types) {
  using S = Configs::SLOT_ID;
  // Content uses the words and the code uses the numbers as array indexes. The sixteen rows match
  // SLOT_ID_COUNT, so a slot added to Configs needs a row here before content can name it.
  types.RegisterEnum<S>("SLOT_ID", {{"HEAD", S::HEAD},
                                    {"HAIR", S::HAIR},
                                    {"EYES", S::EYES},
                                    {"LIPS", S::LIPS},
                                    {"UPPER", S::UPPER},
                                    {"LOWER", S::LOWER},
                                    {"SHOE", S::SHOE},
                                    {"CHEEK", S::CHEEK},
                                    {"PROP_CENTER", S::PROP_CENTER},
                                    {"PROP_LEFT", S::PROP_LEFT},
                                    {"PROP_RIGHT", S::PROP_RIGHT},
                                    {"PROP_HAND", S::PROP_HAND},
                                    {"INSHIRT", S::INSHIRT},
                                    {"OUTSHIRT", S::OUTSHIRT},
                                    {"EYELASH", S::EYELASH},
                                    {"HAND", S::HAND}});
}

void RegisterRigAndDolls(engine::ComponentRegistry& types) {
  types.RegisterStruct<ArtRigSlot>("ArtRigSlot")
      .Field("index", &ArtRigSlot::index)
      .Field("anchor", &ArtRigSlot::anchor)
      .Field("sortingOrder", &ArtRigSlot::sortingOrder);
  // These three keys match the sprites that ArtDoll holds outside its slot map. Parts that sit in
  // a slot carry their own order in ArtRigSlot.
  types.RegisterStruct<ArtRigOrders>("ArtRigOrders")
      .Field("hairBack", &ArtRigOrders::hairBack)
      .Field("body", &ArtRigOrders::body)
      .Field("face", &ArtRigOrders::face);
  // The slot map's codec wraps the struct codec, so each slot's value is read by the ArtRigSlot
  // table above. A field added there reaches the rig with no change here.
  types.RegisterStruct<ArtRig>("ArtRig")
      .Field("pixelsPerUnit", &ArtRig::pixelsPerUnit)
      .Field("canvasPx", &ArtRig::canvasPx)
      .Field("originPx", &ArtRig::originPx)
      .Field("heightUnits", &ArtRig::heightUnits)
      .Field("slots", &ArtRig::slots, SlotMapCodec<engine::StructCodec<ArtRigSlot>>{})
      .Field("sortingOrder", &ArtRig::sortingOrder);

  // The defaults are keyed by slot like the rig's map, but each value is a sprite id instead of a
  // struct.
  types.RegisterStruct<ArtDoll>("ArtDoll")
      .Field("index", &ArtDoll::index)
      .Field("name", &ArtDoll::name)
      .Field("skin", &ArtDoll::skin, ColorCodec{})
      .Field("body", &ArtDoll::body, ArtSpriteIdCodec{})
      .Field("face", &ArtDoll::face, ArtSpriteIdCodec{})
      .Field("hairBack", &ArtDoll::hairBack, ArtSpriteIdCodec{})
      .Field("defaults", &ArtDoll::defaults, SlotMapCodec<ArtSpriteIdCodec>{});
  types.RegisterStruct<ArtMakeup>("ArtMakeup")
      .Field("sprite", &ArtMakeup::sprite, ArtSpriteIdCodec{})
      .Field("slot", &ArtMakeup::slot)
      .Field("localPos", &ArtMakeup::localPos);
  using M = Configs::MAKE_UP_TYPE;
  // Three of these words also name slots, with other numbers: CHEEK is 0 here but 7 as a slot,
  // LIPS 1 but 3, EYELASH 3 but 14. LENS has no slot of the same name. A makeup kind must
  // therefore never be cast to a slot.
  types.RegisterEnum<M>(
      "MAKE_UP_TYPE",
      {{"CHEEK", M::CHEEK}, {"LIPS", M::LIPS}, {"LENS", M::LENS}, {"EYELASH", M::EYELASH}});
  // The list codec applies the colour codec to each element, so a colour in the list is written
  // just like a single one.
  types.RegisterStruct<ArtMakeupPage>("ArtMakeupPage")
      .Field("kind", &ArtMakeupPage::kind)
      .Field("layers", &ArtMakeupPage::layers)
      .Field("colours", &ArtMakeupPage::colours, engine::ListCodec<ColorCodec>{});
}

void RegisterBook(engine::ComponentRegistry& types) {
  types.RegisterStruct<ArtOutline>("ArtOutline")
      .Field("colour", &ArtOutline::colour, ColorCodec{})
      .Field("widthPx", &ArtOutline::widthPx)
      .Field("glowColour", &ArtOutline::glowColour, ColorCodec{})
      .Field("glowWidthPx", &ArtOutline::glowWidthPx);
  types.RegisterStruct<ArtTint>("ArtTint")
      .Field("colour", &ArtTint::colour, ColorCodec{})
      .Field("opacity", &ArtTint::opacity)
      .Field("offsetPx", &ArtTint::offsetPx);
  // SpriteList repeats the codec used for a single sprite, so an entry of "pages" is spelled the
  // same way as "spread". Turning a single sprite into a list changes both the member's type and
  // the shape content must have.
  types.RegisterStruct<ArtBook>("ArtBook")
      .Field("spread", &ArtBook::spread, ArtSpriteIdCodec{})
      .Field("pages", &ArtBook::pages, SpriteList{})
      .Field("anchorMarks", &ArtBook::anchorMarks, SpriteList{})
      .Field("nameTags", &ArtBook::nameTags, SpriteList{})
      .Field("nextButton", &ArtBook::nextButton, ArtSpriteIdCodec{})
      .Field("nextButtonGlow", &ArtBook::nextButtonGlow, ArtSpriteIdCodec{})
      .Field("priceTag", &ArtBook::priceTag, ArtSpriteIdCodec{})
      .Field("adBadge", &ArtBook::adBadge, ArtSpriteIdCodec{})
      .Field("outline", &ArtBook::outline)
      .Field("silhouette", &ArtBook::silhouette)
      .Field("pageShadow", &ArtBook::pageShadow);
}

void RegisterItems(engine::ComponentRegistry& types) {
  // These words are lower case, unlike the other enums of the wardrobe, and content must match
  // them. Configs::TYPE_LOCK is a separate enum for doll-house furniture, with its own names.
  types.RegisterEnum<ArtLockKind>(
      "ArtLockKind",
      {{"free", ArtLockKind::Free}, {"coins", ArtLockKind::Coins}, {"ad", ArtLockKind::Ad}});
  // The word "coins" has two roles: as the value of "kind" it selects ArtLockKind::Coins, and as a
  // key it holds the amount. This table does not tie one to the other.
  types.RegisterStruct<ArtLock>("ArtLock")
      .Field("kind", &ArtLock::kind)
      .Field("coins", &ArtLock::coins);
  types.RegisterStruct<ArtPagePlace>("ArtPagePlace")
      .Field("position", &ArtPagePlace::position)
      .Field("scale", &ArtPagePlace::scale);
  // An item can have two sprites with a position each: "sprite" goes with "localPos" and "back"
  // with "backLocalPos".
  types.RegisterStruct<ArtItem>("ArtItem")
      .Field("id", &ArtItem::id)
      .Field("set", &ArtItem::set)
      .Field("title", &ArtItem::title)
      .Field("slot", &ArtItem::slot)
      .Field("sprite", &ArtItem::sprite, ArtSpriteIdCodec{})
      .Field("back", &ArtItem::back, ArtSpriteIdCodec{})
      .Field("backLocalPos", &ArtItem::backLocalPos)
      .Field("shirts", &ArtItem::shirts, SpriteList{})
      .Field("icon", &ArtItem::icon, ArtSpriteIdCodec{})
      .Field("localPos", &ArtItem::localPos)
      .Field("lock", &ArtItem::lock)
      .Field("conflicts", &ArtItem::conflicts)
      .Field("isDress", &ArtItem::isDress)
      .Field("page", &ArtItem::page);
  // Items have a "set" key and sets have an "items" key. Neither is derived from the other here,
  // so an edit to one in content calls for a look at the other.
  types.RegisterStruct<ArtItemSet>("ArtItemSet")
      .Field("id", &ArtItemSet::id)
      .Field("catalogName", &ArtItemSet::catalogName)
      .Field("colour", &ArtItemSet::colour, ColorCodec{})
      .Field("items", &ArtItemSet::items);
}

}  // namespace

void RegisterWardrobeContentTypes(engine::ComponentRegistry& types) {
  RegisterSlots(types);
  RegisterRigAndDolls(types);
  RegisterBook(types);
  RegisterItems(types);
  types.RegisterDataAsset<WardrobeData>("WardrobeData")
      .Field("rig", &WardrobeData::rig)
      .Field("dolls", &WardrobeData::dolls)
      .Field("makeup", &WardrobeData::makeup)
      .Field("makeupPages", &WardrobeData::makeupPages)
      .Field("book", &WardrobeData::book)
      .Field("sets", &WardrobeData::sets)
      .Field("items", &WardrobeData::items);
  // The validator receives the complete asset, so it can compare parts that a codec sees only one
  // at a time.
  types.AddValidator<WardrobeData>("WardrobeData", CheckWardrobe);
}

}  // namespace game
