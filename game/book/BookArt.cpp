#include "game/book/BookArt.h"

#include "engine/render/Sprite.h"
#include "engine/text/FontLibrary.h"
#include "game/core/Palette.h"
#include "game/wardrobe/SpriteLibrary.h"

namespace game {
namespace {

constexpr std::string_view kSpread = "book/spread";
constexpr std::array<std::string_view, 2> kNameTags = {"book/name_tag_left", "book/name_tag_right"};
constexpr std::string_view kNextButton = "book/next_button";
constexpr std::string_view kNextButtonGlow = "book/next_button_glow";
constexpr std::string_view kSpeechBubble = "ui/speech_bubble";

}  // namespace

BookArt BookArt::Load(SpriteLibrary& sprites) {
  BookArt art;
  const ArtManifest& manifest = sprites.manifest();
  art.spread = sprites.Get(kSpread);
  for (size_t i = 0; i < 2; ++i) {
    art.pages[i] = sprites.Get(manifest.book.pages[i]);
    art.nameTags[i] = sprites.Get(kNameTags[i]);
  }
  if (const ArtSprite* tag = manifest.FindSprite(kNameTags[0])) {
    art.nameTagTextRectPx = tag->textRectPx.value_or(art.nameTagTextRectPx);
    art.nameTagTextColour = tag->textColour;
  }
  art.nextButton = sprites.Get(kNextButton);
  art.nextButtonGlow = sprites.Get(kNextButtonGlow);

  engine::FontLibrary fonts;
  art.font = fonts.GetFirstAvailable({"Comfortaa Bold", engine::FontLibrary::kDisplayFamily,
                                      engine::FontLibrary::kBodyFamily,
                                      engine::FontLibrary::kFallbackFamily});

  // The bubble is interface art (a pixel a unit); in the world it is shown
  // at the density of its text.
  if (auto frame = sprites.Get(kSpeechBubble)) {
    art.bubble.frame = engine::Sprite::Create(frame->texture(), frame->rect(), frame->pivot(),
                                              art.bubble.pixelsPerUnit);
  }
  if (const ArtSprite* bubble = manifest.FindSprite(kSpeechBubble)) {
    art.bubble.textRectPx = bubble->textRectPx.value_or(art.bubble.textRectPx);
  }
  art.bubble.textStyle.font = art.font;
  art.bubble.textStyle.pixelSize = 64;
  art.bubble.textStyle.color = palette::kInk;
  art.bubble.textStyle.horizontal = engine::HorizontalAlignment::Center;
  art.bubble.textStyle.vertical = engine::VerticalAlignment::Middle;
  art.bubble.textStyle.richText = false;
  return art;
}

}  // namespace game
