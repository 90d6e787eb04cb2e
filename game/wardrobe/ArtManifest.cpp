/*
 * Turns the text of the art manifest into an ArtManifest, or logs one reason and returns nothing.
 * LoadArtManifest reads the file and hands its text to ParseArtManifest, which parses it and runs
 * ReadManifest; that walks the document with one small reader for each kind of record. The readers
 * report trouble by throwing, through Fail or from the JSON library's own at() and get(), and the
 * catch in ParseArtManifest turns the exception into a log line. Items are read before sets,
 * because the sets are checked against them.
 */
#include "game/wardrobe/ArtManifest.h"

#include <spdlog/spdlog.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/storage/AtomicFile.h"
#include "game/core/Palette.h"

namespace game {
namespace {

using nlohmann::json;

// A name's position is the number of its SLOT_ID: SlotIdFromName casts the index it finds, so
// HAIR, at index 1, becomes the slot of value 1. Keep the order in step with the enum; a swapped
// pair still compiles but sends garments to the wrong slots.
constexpr std::array<std::string_view, Configs::SLOT_ID_COUNT> kSlotNames = {
    "HEAD",    "HAIR",     "EYES",        "LIPS",      "UPPER",      "LOWER",
    "SHOE",    "CHEEK",    "PROP_CENTER", "PROP_LEFT", "PROP_RIGHT", "PROP_HAND",
    "INSHIRT", "OUTSHIRT", "EYELASH",     "HAND"};

// A malformed manifest is reported once, by the caller, with the reason.
[[noreturn]] void Fail(const std::string& why) {
  throw std::runtime_error(why);
}

Configs::SLOT_ID SlotOrFail(const json& name) {
  const auto slot = SlotIdFromName(name.get<std::string>());
  if (!slot) Fail("unknown slot '" + name.get<std::string>() + "'");
  return *slot;
}

// at() throws when an element is missing, so a pair that is too short rejects the manifest;
// elements after the second are ignored.
glm::vec2 Vec2(const json& pair) {
  return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

// Takes exactly six hex digits, with or without a leading '#'; the text holds no alpha, so the
// caller passes it.
glm::vec4 HexColour(const std::string& text, float alpha = 1.0f) {
  uint32_t rgb = 0;
  const char* begin = text.data() + (text.starts_with('#') ? 1 : 0);
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(begin, end, rgb, 16);
  // from_chars stops quietly at the first character that is not a hex digit, so the end pointer
  // and the length are checked too: "#FF8000" gives 0xFF8000, "#FF80GG" fails because parsing
  // stops at the G, and "#FFF" fails on its length of 3.
  if (error != std::errc() || ptr != end || end - begin != 6) Fail("bad colour '" + text + "'");
  return palette::Hex(rgb, alpha);
}

// For optional text: a missing key, a null or a value of another type gives an empty string
// instead of an error. Required text goes through at() and get(), which throw.
std::string Text(const json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

ArtSprite ReadSprite(const json& entry) {
  ArtSprite sprite;
  sprite.file = entry.at("file").get<std::string>();
  const glm::vec2 size = Vec2(entry.at("sizePx"));
  // The sizes are read as floats and lose any fraction here: 128.9 becomes 128.
  sprite.sizePx = glm::ivec2(size);
  sprite.pivot = Vec2(entry.at("pivot"));
  sprite.pixelsPerUnit = entry.at("pixelsPerUnit").get<float>();
  // On a const json, operator[] must not be given a missing key, so contains() guards each
  // optional field.
  if (entry.contains("rigPosition")) sprite.rigPosition = Vec2(entry["rigPosition"]);
  if (entry.contains("textRectPx")) {
    const json& box = entry["textRectPx"];
    sprite.textRectPx = glm::vec4(box.at(0).get<float>(), box.at(1).get<float>(),
                                  box.at(2).get<float>(), box.at(3).get<float>());
  }
  if (entry.contains("textColour"))
    sprite.textColour = HexColour(entry["textColour"].get<std::string>());
  return sprite;
}

ArtDoll ReadDoll(const json& entry) {
  ArtDoll doll;
  doll.index = entry.at("index").get<int>();
  doll.name = Text(entry, "name");
  doll.body = entry.at("body").get<std::string>();
  doll.face = Text(entry, "face");
  doll.hairBack = Text(entry, "hairBack");
  // The object must be present but may be empty. Its keys are slot names, and an unknown one
  // rejects the whole manifest.
  for (const auto& [slot, sprite] : entry.at("defaults").items()) {
    doll.defaults[SlotOrFail(slot)] = sprite.get<std::string>();
  }
  return doll;
}

ArtItem ReadItem(const json& entry) {
  ArtItem item;
  item.id = entry.at("id").get<std::string>();
  item.set = entry.at("set").get<std::string>();
  item.title = Text(entry, "title");
  item.slot = SlotOrFail(entry.at("slot"));
  item.sprite = entry.at("sprite").get<std::string>();
  if (entry.contains("back")) {
    item.back = entry["back"].get<std::string>();
    // Required as soon as there is a back sprite; without one, both fields keep their defaults.
    item.backLocalPos = Vec2(entry.at("backLocalPos"));
  }
  if (entry.contains("shirts")) item.shirts = entry["shirts"].get<std::vector<std::string>>();
  item.icon = Text(entry, "icon");
  item.localPos = Vec2(entry.at("localPos"));
  const json& lock = entry.at("lock");
  const std::string kind = lock.at("kind").get<std::string>();
  if (kind == "free") {
    item.lock = ArtLockKind::Free;
  } else if (kind == "coins") {
    item.lock = ArtLockKind::Coins;
    // Only a coin lock must state a price; for the other kinds coins stays 0.
    item.coins = lock.at("coins").get<int>();
  } else if (kind == "ad") {
    item.lock = ArtLockKind::Ad;
  } else {
    Fail("item '" + item.id + "' has an unknown lock '" + kind + "'");
  }
  // A missing list reads as an empty one, so an item without conflicts needs no entry.
  for (const auto& slot : entry.value("conflicts", json::array())) {
    item.conflicts.push_back(SlotOrFail(slot));
  }
  item.isDress = entry.value("isDress", false);
  const json& page = entry.at("page");
  item.pagePosition = Vec2(page.at("position"));
  item.pageScale = page.at("scale").get<float>();
  return item;
}

ArtItemSet ReadSet(const json& entry) {
  ArtItemSet set;
  set.id = entry.at("id").get<std::string>();
  set.catalogName = entry.at("catalogName").get<std::string>();
  if (entry.contains("colour")) set.colour = HexColour(entry["colour"].get<std::string>());
  set.items = entry.at("items").get<std::vector<std::string>>();
  return set;
}

ArtBook ReadBook(const json& book) {
  ArtBook result;
  const json& pages = book.at("pages");
  result.pages = {pages.at(0).get<std::string>(), pages.at(1).get<std::string>()};
  result.priceTag = book.at("priceTag").get<std::string>();
  result.adBadge = book.at("adBadge").get<std::string>();
  if (book.contains("outline")) {
    const json& outline = book["outline"];
    result.shapes.outlineColour = HexColour(outline.at("colour").get<std::string>());
    result.shapes.outlineWidthPx = outline.at("widthPx").get<float>();
    // Inside an outline block the glow is optional, and a missing width means 0, not the 6 pixels
    // of ArtItemShapes. Those defaults stay only when the whole block is missing.
    result.shapes.glowColour = HexColour(outline.value("glowColour", "#FFFFFF"));
    result.shapes.glowWidthPx = outline.value("glowWidthPx", 0.0f);
  }
  if (book.contains("silhouette")) {
    const json& silhouette = book["silhouette"];
    // The opacity ends up as the colour's alpha. It is 1 when the block leaves it out, while a
    // missing block keeps the default of 0.22.
    result.shapes.silhouetteColour =
        HexColour(silhouette.at("colour").get<std::string>(), silhouette.value("opacity", 1.0f));
  }
  return result;
}

ArtManifest ReadManifest(const json& doc) {
  ArtManifest manifest;
  for (const auto& [id, entry] : doc.at("sprites").items()) {
    manifest.sprites.emplace(id, ReadSprite(entry));
  }
  const json& rig = doc.at("rig");
  // Marks the slots the rig describes. Without it, a forgotten slot would pass unnoticed with an
  // anchor and sorting order of zero.
  std::array<bool, Configs::SLOT_ID_COUNT> seen{};
  for (const auto& [name, entry] : rig.at("slots").items()) {
    const auto index = static_cast<size_t>(SlotOrFail(name));
    manifest.slots[index] = {Vec2(entry.at("anchor")), entry.at("sortingOrder").get<int>()};
    seen[index] = true;
  }
  for (size_t i = 0; i < seen.size(); ++i) {
    if (!seen[i]) Fail("the rig has no slot " + std::string(kSlotNames[i]));
  }
  if (rig.contains("sortingOrder")) {
    const json& orders = rig["sortingOrder"];
    // The current value serves as the fallback, so a missing key keeps the default from the
    // header, such as 5 for the back hair.
    manifest.hairBackOrder = orders.value("hairBack", manifest.hairBackOrder);
    manifest.bodyOrder = orders.value("body", manifest.bodyOrder);
    manifest.faceOrder = orders.value("face", manifest.faceOrder);
  }
  for (const auto& entry : doc.at("dolls")) manifest.dolls.push_back(ReadDoll(entry));
  for (const auto& entry : doc.at("items")) {
    ArtItem item = ReadItem(entry);
    // Copied first, because the item is moved into the map before the error message may need its
    // id.
    const std::string id = item.id;
    if (!manifest.items.emplace(id, std::move(item)).second) Fail("item '" + id + "' twice");
  }
  for (const auto& entry : doc.at("sets")) {
    ArtItemSet set = ReadSet(entry);
    for (const std::string& item : set.items) {
      if (!manifest.items.contains(item)) Fail("set '" + set.id + "' lists unknown '" + item + "'");
    }
    manifest.sets.push_back(std::move(set));
  }
  for (const auto& entry : doc.value("makeup", json::array())) {
    manifest.makeup.push_back({entry.at("sprite").get<std::string>(), SlotOrFail(entry.at("slot")),
                               Vec2(entry.at("localPos"))});
  }
  manifest.book = ReadBook(doc.at("book"));
  return manifest;
}

}  // namespace

// The map's transparent comparison lets a string_view be looked up without building a string. The
// pointer refers into this manifest and must not outlive it.
const ArtSprite* ArtManifest::FindSprite(std::string_view id) const {
  const auto it = sprites.find(id);
  return it == sprites.end() ? nullptr : &it->second;
}

const ArtItem* ArtManifest::FindItem(std::string_view id) const {
  const auto it = items.find(id);
  return it == items.end() ? nullptr : &it->second;
}

// Compares the index stored in the doll, not its place in the list; among equal indices the first
// doll wins.
const ArtDoll* ArtManifest::FindDoll(int index) const {
  for (const ArtDoll& doll : dolls) {
    if (doll.index == index) return &doll;
  }
  return nullptr;
}

std::optional<Configs::SLOT_ID> SlotIdFromName(std::string_view name) {
  for (size_t i = 0; i < kSlotNames.size(); ++i) {
    if (kSlotNames[i] == name) return static_cast<Configs::SLOT_ID>(i);
  }
  return std::nullopt;
}

std::optional<ArtManifest> ParseArtManifest(std::string_view text) {
  // With exceptions off, a syntax error yields a discarded value, which is tested along with the
  // type of the root before any reader runs.
  const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    spdlog::error("The art manifest is not a JSON object");
    return std::nullopt;
  }
  // The readers above stop at the first thing that is missing or of the
  // wrong kind; a manifest is used whole or not at all.
  try {
    return ReadManifest(doc);
  } catch (const std::exception& error) {
    spdlog::error("The art manifest cannot be used: {}", error.what());
    return std::nullopt;
  }
}

std::optional<ArtManifest> LoadArtManifest(const std::filesystem::path& file) {
  const std::optional<std::string> text = engine::ReadFileText(file);
  if (!text) {
    spdlog::error("No art manifest at {}", file.string());
    return std::nullopt;
  }
  return ParseArtManifest(*text);
}

}  // namespace game
