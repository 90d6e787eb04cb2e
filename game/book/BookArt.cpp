/*
 * Gathers the fashion book's art into one BookArt from two places: the sprite library, asked with
 * the keys in the wardrobe's book entry, and the asset source, asked with fixed paths. A failed
 * load by path is logged and the rest goes on. Load and ContentPaths use the same path constants,
 * so a new path belongs in both.
 */
#include "game/book/BookArt.h"

#include <spdlog/spdlog.h>

#include "engine/content/AssetSource.h"
#include "engine/content/FontAsset.h"
#include "engine/gfx/Sprite.h"
#include "game/core/Palette.h"
#include "game/wardrobe/SpriteLibrary.h"

namespace game {
namespace {

constexpr std::string_view kSpeechBubble = "ui/speech_bubble";
constexpr std::string_view kCaption = "art/book/caption";
constexpr std::string_view kCaptionWide = "art/book/caption_wide";
constexpr std::string_view kPlaceGlow = "art/book/place_glow";
constexpr std::string_view kDragArrow = "art/book/drag_arrow";
constexpr std::string_view kSwipeChevrons = "art/book/swipe_chevrons";

std::shared_ptr<engine::Sprite> LoadSprite(engine::AssetSource& source, std::string_view path) {
  engine::LoadResult<engine::Sprite> sprite = source.LoadSprite(path);
  if (!sprite) spdlog::warn("The book goes without {}: {}", path, sprite.ErrorText());
  return sprite.asset;
}

engine::Font LoadFont(engine::AssetSource& source) {
  // A failed load and an asset of another type both end in the warning: dynamic_cast of a null
  // pointer gives null, and the message then tells the two cases apart.
  engine::LoadResult<engine::DataAsset> loaded = source.LoadDataAsset(BookArt::kFontPath);
  if (const auto* font = dynamic_cast<const engine::FontAsset*>(loaded.asset.get())) {
    return font->font();
  }
  spdlog::warn("The book has no title font: {}", loaded ? "not a Font asset" : loaded.ErrorText());
  return {};
}

}  // namespace

BookArt BookArt::Load(SpriteLibrary& sprites, engine::AssetSource& source) {
  BookArt art;
  const ArtBook& book = sprites.wardrobe().book;
  art.spread = sprites.Get(book.spread);
  for (size_t i = 0; i < 2; ++i) {
    // Either list may hold fewer than two entries; a side without one keeps its null picture.
    if (i < book.pages.size()) art.pages[i] = sprites.Get(book.pages[i]);
    if (i < book.nameTags.size()) art.nameTags[i] = sprites.Get(book.nameTags[i]);
  }
  if (!book.nameTags.empty()) {
    // The first tag's box and colour serve both tags. Each value falls back to itself, so the
    // defaults declared in BookArt stay when the library has none.
    art.nameTagTextRectPx = sprites.TextRectPx(book.nameTags[0]).value_or(art.nameTagTextRectPx);
    art.nameTagTextColour = sprites.TextColour(book.nameTags[0]).value_or(art.nameTagTextColour);
  }
  art.nextButton = sprites.Get(book.nextButton);
  art.nextButtonGlow = sprites.Get(book.nextButtonGlow);
  art.caption = LoadSprite(source, kCaption);
  art.captionWide = LoadSprite(source, kCaptionWide);
  art.placeGlow = LoadSprite(source, kPlaceGlow);
  art.dragArrow = LoadSprite(source, kDragArrow);
  art.swipeChevrons = LoadSprite(source, kSwipeChevrons);
  art.font = LoadFont(source);

  // The bubble is interface art (a pixel a unit); in the world it is shown
  // at the density of its text.
  if (auto frame = sprites.Get(kSpeechBubble)) {
    // A second sprite on the same texture, rectangle and pivot: only the density differs, and the
    // library's own sprite is left as it was.
    art.bubble.frame = engine::Sprite::Create(frame->texture(), frame->rect(), frame->pivot(),
                                              art.bubble.pixelsPerUnit);
  }
  art.bubble.textRectPx = sprites.TextRectPx(kSpeechBubble).value_or(art.bubble.textRectPx);
  // Copies the font, so it has to come after LoadFont has filled art.font.
  art.bubble.textStyle.font = art.font;
  art.bubble.textStyle.pixelSize = 64;
  art.bubble.textStyle.color = palette::kInk;
  art.bubble.textStyle.horizontal = engine::HorizontalAlignment::Center;
  art.bubble.textStyle.vertical = engine::VerticalAlignment::Middle;
  art.bubble.textStyle.richText = false;
  return art;
}

// The bubble's library key lacks the "art/" that its content path carries, hence the prefix here.
std::vector<std::string> BookArt::ContentPaths() {
  return {std::string(kFontPath),
          std::string(kCaption),
          std::string(kCaptionWide),
          std::string(kPlaceGlow),
          std::string(kDragArrow),
          std::string(kSwipeChevrons),
          "art/" + std::string(kSpeechBubble)};
}

}  // namespace game
