/*
 * Creates the fashion book's object tree in code and hands its pieces to the controller. Small
 * helpers make child objects, sprites and painted shadows; larger ones assemble the captions, the
 * return hint, the Next button and the turning sheet. Build calls them in turn, collects pointers
 * to the results in BookController::Parts and passes that to Setup once it is full, then installs
 * the emote bubble link and hides the book. Depth is settled twice, by small z offsets (negative
 * is nearer the viewer) and by sorting orders, so a new piece needs both to agree.
 */
#include "game/book/BookBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SFXManager.h"
#include "game/book/BookArt.h"
#include "game/book/BookController.h"
#include "game/book/BookTextIds.h"
#include "game/book/EmoteBubble.h"
#include "game/book/FlipAnimations.h"
#include "game/book/FlipMechanic.h"
#include "game/book/LoopingNudge.h"
#include "game/book/ReturnHint.h"
#include "game/book/WorldLabel.h"
#include "game/book/WorldLabelLanguage.h"
#include "game/core/Palette.h"
#include "game/core/RenderLayers.h"

namespace game {
namespace {

// The painted pieces are drawn at the spread's density.
constexpr float kPaintedPixelsPerUnit = BookBuilder::SPREAD_PIXELS_PER_UNIT;
// A page picture: 1248 x 1816 pixels at 72 a unit.
constexpr glm::vec2 kPagePixels{1248.0f, 1816.0f};
// Together with kPagePixels this gives a page of 17.33 x 25.22 units before PAGE_SCALE shrinks it.
constexpr float kPagePixelsPerUnit = 72.0f;
// Coarse pictures stretched over a whole page (shadow, shade): small, with
// the page's proportions.
constexpr glm::ivec2 kCoarsePage{104, 151};
// Chosen so that the coarse picture comes out as wide as a page: 1248 / 72 = 17.33 units, and 104
// / 17.33 = 6 pixels a unit. The height follows closely: 151 / 6 = 25.17 units against the page's
// 25.22.
constexpr float kCoarsePixelsPerUnit = kCoarsePage.x / (kPagePixels.x / kPagePixelsPerUnit);

// The child takes its parent's layer at this moment only; changing the parent's layer later does
// not reach it. The position is local, so it is scaled by the parents above.
engine::GameObject& Child(engine::World& world, engine::Transform& parent, std::string name,
                          const glm::vec3& localPosition = glm::vec3(0.0f)) {
  engine::GameObject& object = world.CreateObject(std::move(name), &parent);
  object.setLayer(parent.gameObject().layer());
  object.transform().setLocalPosition(localPosition);
  return object;
}

// A null sprite is accepted: the labels start that way, and missing art leaves a renderer with no
// picture. The returned reference lets callers set a colour or material on the same renderer.
engine::SpriteRenderer& AddSprite(engine::GameObject& object,
                                  std::shared_ptr<engine::Sprite> sprite, int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.setSprite(std::move(sprite));
  renderer.setSortingOrder(order);
  return renderer;
}

// Uploads a picture made in code and wraps the whole of it in a sprite. Each call makes a new
// texture, so two sheets do not share their shadows.
std::shared_ptr<engine::Sprite> Painted(engine::Image image, glm::vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = kPaintedPixelsPerUnit) {
  const auto texture = engine::Texture::FromImage(std::move(image));
  const engine::PixelRect rect{0.0f, 0.0f, static_cast<float>(texture->width()),
                               static_cast<float>(texture->height())};
  return engine::Sprite::Create(texture, rect, pivot, pixelsPerUnit);
}

// The same picture with another pivot (the sheet's faces hinge at the spine).
std::shared_ptr<engine::Sprite> Repivoted(const std::shared_ptr<engine::Sprite>& sprite,
                                          glm::vec2 pivot) {
  // Missing art stays missing instead of being dereferenced; PageQuad handles that case before it
  // calls here.
  if (!sprite) return nullptr;
  return engine::Sprite::Create(sprite->texture(), sprite->rect(), pivot, sprite->pixelsPerUnit());
}

// A page-sized quad that only carries a material's main texture: the page
// background's geometry, or a plain page when there is no background.
std::shared_ptr<engine::Sprite> PageQuad(const std::shared_ptr<engine::Sprite>& paper,
                                         glm::vec2 pivot) {
  // Keeps the background's own size and density, so the material's picture covers exactly the same
  // area as the paper beneath it.
  if (paper) return Repivoted(paper, pivot);
  // An eighth of the page's pixels at an eighth of its density keeps the size: 156 x 227 pixels at
  // 9 a unit is again 17.33 x 25.22 units.
  engine::Image blank(static_cast<int>(kPagePixels.x / 8), static_cast<int>(kPagePixels.y / 8),
                      {255, 248, 240, 255});
  return Painted(std::move(blank), pivot, kPagePixelsPerUnit / 8.0f);
}

// The shadow a lifted sheet casts on the pages: darkest along the spine,
// fading towards the free edge, soft at the top and bottom.
engine::Image SheetShadow() {
  engine::Image image(kCoarsePage.x, kCoarsePage.y);
  const glm::vec4 ink = palette::kInk;
  for (int y = 0; y < image.height; ++y) {
    // Samples at the pixel's centre, so v runs strictly between 0 and 1 and the top and bottom
    // rows come out alike.
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(image.height);
    // A ramp over the outer 6% of the height, about 9 of the 151 rows at each end. The first row
    // has v = 0.0033 and so keeps about 5.5% of its strength; the rows in the middle are clamped
    // to 1.
    const float edge = std::clamp(std::min(v, 1.0f - v) / 0.06f, 0.0f, 1.0f);
    for (int x = 0; x < image.width; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(image.width);
      // Falls faster than a straight line: halfway across, 0.5 to the power 1.6 is about 0.33, an
      // alpha near 84 of 255. The spine is therefore at u = 0, the picture's left edge, and the
      // sprite must be hinged there.
      const float fade = std::pow(1.0f - u, 1.6f);
      const auto alpha = static_cast<uint8_t>(std::lround(255.0f * fade * edge));
      // The ink's colour is the same in every pixel and only alpha varies, so blending between
      // neighbouring pixels cannot tint the soft edge.
      image.Set(x, y,
                {static_cast<uint8_t>(ink.x * 255), static_cast<uint8_t>(ink.y * 255),
                 static_cast<uint8_t>(ink.z * 255), alpha});
    }
  }
  return image;
}

// The gutter's shadow: darkest on the spine, fading to both sides.
engine::Image GutterShadow() {
  // 48 pixels at 6 a unit make a strip 8 units wide, 4 on each side of the spine, before the
  // sheet's scale.
  engine::Image image(48, kCoarsePage.y);
  const glm::vec4 ink = palette::kInk;
  for (int y = 0; y < image.height; ++y) {
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(image.height);
    const float edge = std::clamp(std::min(v, 1.0f - v) / 0.06f, 0.0f, 1.0f);
    for (int x = 0; x < image.width; ++x) {
      // The distance from the middle column, scaled to run from near 0 on the spine to near 1 at
      // either side.
      const float u =
          std::abs((static_cast<float>(x) + 0.5f) / static_cast<float>(image.width) - 0.5f) * 2.0f;
      const float fade = (1.0f - u) * (1.0f - u);
      // Squaring keeps the dark part narrow: halfway out, (1 - 0.5) squared is 0.25, an alpha of
      // 50 against a peak just under 200.
      image.Set(x, y,
                {static_cast<uint8_t>(ink.x * 255), static_cast<uint8_t>(ink.y * 255),
                 static_cast<uint8_t>(ink.z * 255),
                 static_cast<uint8_t>(std::lround(200.0f * fade * edge))});
    }
  }
  return image;
}

// A flat page-sized tint (the turning sheet darkening as it rises).
engine::Image Flat(glm::vec4 color) {
  // The picture itself is opaque whatever the colour's alpha; how strongly it shows is left to the
  // renderer's colour.
  const engine::Rgba8 rgba{static_cast<uint8_t>(color.x * 255), static_cast<uint8_t>(color.y * 255),
                           static_cast<uint8_t>(color.z * 255), 255};
  return engine::Image(kCoarsePage.x, kCoarsePage.y, rgba);
}

// A caption: a rose paper strip with light text.
engine::GameObject& BuildCaption(engine::World& world, engine::Transform& parent,
                                 const BookArt& art, std::string name, int textId,
                                 int order = BookBuilder::CAPTION_ORDER, bool wide = false) {
  // The strip's picture is 600 (wide: 960) x 92 pixels; its text keeps clear
  // of the edges.
  const glm::vec2 kPill{wide ? 960.0f : 600.0f, 92.0f};
  engine::GameObject& caption =
      Child(world, parent, std::move(name), BookBuilder::CAPTION_POSITION);
  AddSprite(caption, wide ? art.captionWide : art.caption, order);

  // The text is a child of the strip, so hiding or moving the caption takes both along.
  engine::GameObject& label = Child(world, caption.transform(), "Text", {0.0f, 0.1f, 0.0f});
  // One order above the strip, or the paper could cover its own words.
  AddSprite(label, nullptr, order + 1);
  engine::TextStyle textStyle;
  textStyle.font = art.font;
  textStyle.pixelSize = 40;
  textStyle.color = palette::kOnDark;
  textStyle.horizontal = engine::HorizontalAlignment::Center;
  textStyle.vertical = engine::VerticalAlignment::Middle;
  textStyle.wrap = false;
  textStyle.richText = false;
  auto& words = label.AddComponent<WorldLabel>();
  // The strip less 20 pixels at each side and 12 above and below: 560 x 68 pixels for the normal
  // form, 920 x 68 for the wide one. Wrapping is off, so a line too long for the first needs the
  // wide strip.
  words.Setup(textStyle, {kPill.x - 40.0f, kPill.y - 24.0f}, kPaintedPixelsPerUnit);
  label.AddComponent<WorldLabelLanguage>().setTextId(textId);
  // Captions start hidden; whoever receives the object decides when it shows.
  caption.SetActive(false);
  return caption;
}

// The hint object stays at the book's origin, so its caption lands on the same spot as the lesson
// captions. With order 215 for the strip and 216 for its text it covers theirs (210 and 211) and
// stays below the demonstrations at 220. The glow, at 150, lies under the name tags.
ReturnHint& BuildReturnHint(engine::World& world, engine::Transform& book, const BookArt& art) {
  engine::GameObject& hint = Child(world, book, "ReturnHint");
  engine::GameObject& glow = Child(world, hint.transform(), "Glow");
  auto& glowRenderer = AddSprite(glow, art.placeGlow, BookBuilder::GLOW_ORDER);
  // Over the caption of a lesson under way, which it replaces for a moment.
  engine::GameObject& caption =
      BuildCaption(world, hint.transform(), art, "ReturnText", BookTextIds::PUT_IT_BACK,
                   BookBuilder::CAPTION_ORDER + 5, true);
  auto& returnHint = hint.AddComponent<ReturnHint>();
  returnHint.Setup(&glowRenderer, &caption);
  return returnHint;
}

// Builds a separate interface canvas under the book, so hiding the book hides the button too.
// These objects get the interface layer explicitly, as Child would give them the book's layer.
engine::ui::Button& BuildNextButton(engine::World& world, engine::Transform& book,
                                    const BookArt& art) {
  engine::GameObject& canvasObject = world.CreateObject("Interface", &book);
  canvasObject.setLayer(Configs::LAYER_UI);
  auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
  canvasObject.AddComponent<engine::ui::CanvasScaler>();
  canvas.setSortingOrder(10);

  // Makes a centred element the size of its sprite in pixels, or of the fallback when the art is
  // missing, so the button keeps a usable area either way.
  const auto element = [&world](engine::Transform& parent, std::string name,
                                const std::shared_ptr<engine::Sprite>& sprite, glm::vec2 fallback) {
    engine::GameObject& object = world.CreateObject(std::move(name), &parent);
    object.setLayer(Configs::LAYER_UI);
    engine::ui::RectTransform& rect = engine::ui::RequireRectTransform(object);
    const glm::vec2 size =
        sprite ? glm::vec2(sprite->rect().width, sprite->rect().height) : fallback;
    rect.PlaceAt({0.5f, 0.5f}, {0.0f, 0.0f}, size);
    return &rect;
  };

  engine::ui::RectTransform* buttonRect =
      element(canvasObject.transform(), "NextButton", art.nextButton, {280.0f, 132.0f});
  // Moves the button from the centre to the bottom-right corner's anchor while keeping the size
  // just worked out from its sprite.
  buttonRect->PlaceAt({1.0f, 0.0f}, BookBuilder::NEXT_BUTTON_POSITION, buttonRect->sizeDelta());
  engine::GameObject& buttonObject = buttonRect->gameObject();

  // Has to be created before the face, because the glow is expected to be the button's first
  // child.
  engine::ui::RectTransform* glowRect =
      element(buttonObject.transform(), "Glow", art.nextButtonGlow, {340.0f, 190.0f});
  auto& glow = glowRect->gameObject().AddComponent<engine::ui::Image>();
  glow.setSprite(art.nextButtonGlow);
  // The glow is larger than the face, and must not take taps outside the button's visible shape.
  glow.setRaycastTarget(false);
  if (!art.nextButtonGlow) glow.setColor(palette::WithAlpha(palette::kButter, 0.6f));

  engine::ui::RectTransform* faceRect =
      element(buttonObject.transform(), "Face", art.nextButton, {280.0f, 132.0f});
  auto& face = faceRect->gameObject().AddComponent<engine::ui::Image>();
  face.setSprite(art.nextButton);
  if (!art.nextButton) face.setColor(palette::kTeal);

  auto& button = buttonObject.AddComponent<engine::ui::Button>();
  // The button object has no image of its own, so its face is named as the graphic that answers to
  // its state.
  button.setTargetGraphic(&face);
  buttonObject.SetActive(false);
  return button;
}

}  // namespace

// The turner marks the spine, the sheet under it carries scale and Animator, and the root under
// that carries the two faces. Both shadows hang from the sheet, not the root, so they stay flat on
// the pages while the root turns. The sorting orders run from 300 for the shadows to 303 for the
// shades, above everything else in the book's world space.
FlipMechanic& BookBuilder::BuildTurningSheet(engine::World& world, engine::Transform& parent,
                                             const BookArt& art, const glm::vec2& spine,
                                             float pageScale) {
  // Just in front of the pages, so that it is never behind what it covers.
  engine::GameObject& turner = Child(world, parent, "PageTurner", {spine.x, spine.y, -0.02f});
  engine::GameObject& sheet = Child(world, turner.transform(), "Sheet");
  // The lift towards the viewer is flattened, as if the book were seen from
  // further away: at the camera's real distance a rising page would swell
  // far beyond the book.
  sheet.transform().setLocalScale({pageScale, pageScale, pageScale * SHEET_LIFT});

  // The name comes from FlipAnimations, which also makes the controller, so both sides use one
  // path. The positive z puts the shadow behind the faces, yet after scaling (0.01 x 0.92 x 0.45,
  // about 0.004) it is still in front of the pages, as the turner stands 0.02 forward.
  engine::GameObject& shadow =
      Child(world, sheet.transform(), std::string(FlipAnimations::SHADOW_PATH), {0, 0, 0.01f});
  auto& shadowRenderer =
      AddSprite(shadow, Painted(SheetShadow(), {0.0f, 0.5f}, kCoarsePixelsPerUnit), SHEET_ORDER);
  // Full transparency at rest: without it the shadow would lie on the right page before any turn.
  shadowRenderer.setColor({1.0f, 1.0f, 1.0f, 0.0f});

  engine::GameObject& gutter = Child(world, sheet.transform(),
                                     std::string(FlipAnimations::SPINE_SHADOW_PATH), {0, 0, 0.01f});
  AddSprite(gutter, Painted(GutterShadow(), {0.5f, 0.5f}, kCoarsePixelsPerUnit), SHEET_ORDER)
      .setColor({1.0f, 1.0f, 1.0f, 0.0f});

  engine::GameObject& root = Child(world, sheet.transform(), "RootSkeleton");
  // One material per face, so that the front and the back can carry different pages at the same
  // time. The renderers below and the FlipMechanic hold the same two objects, front first.
  std::array<std::shared_ptr<engine::Material>, 2> materials = {engine::Material::Create(),
                                                                engine::Material::Create()};
  // The front hinges on its left edge and lies over the right page; the back
  // is turned round and hinges on its right edge, so that it lies over the
  // left page, readable, when the root has turned half a turn.
  const std::array<std::string_view, 2> names = {"Front", "Back"};
  const std::array<glm::vec2, 2> pivots = {glm::vec2(0.0f, 0.5f), glm::vec2(1.0f, 0.5f)};
  const std::array<size_t, 2> paperOf = {1, 0};  // the front shows a right page
  for (size_t face = 0; face < 2; ++face) {
    engine::GameObject& side = Child(world, root.transform(), std::string(names[face]));
    // With its pivot on the right edge the back spans -17.33 to 0 in x. This half turn maps that
    // to 0 to 17.33, behind the front, and the root's half turn brings it to the left page.
    if (face == 1) side.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    AddSprite(side, Repivoted(art.pages[paperOf[face]], pivots[face]), SHEET_ORDER + 1);
    engine::GameObject& picture = Child(world, side.transform(), "Picture");
    // Paper, picture and shade share one plane, so their rising orders alone decide what covers
    // what.
    AddSprite(picture, PageQuad(art.pages[paperOf[face]], pivots[face]), SHEET_ORDER + 2)
        .setMaterial(materials[face]);
    engine::GameObject& shade = Child(world, side.transform(), "Shade");
    // Uses the face's own pivot, so the tint turns exactly with the paper. It too starts
    // transparent.
    AddSprite(shade, Painted(Flat(palette::kInk), pivots[face], kCoarsePixelsPerUnit),
              SHEET_ORDER + 3)
        .setColor({1.0f, 1.0f, 1.0f, 0.0f});
  }

  auto& animator = sheet.AddComponent<engine::Animator>(FlipAnimations::MakeController());
  auto& flip = turner.AddComponent<FlipMechanic>();
  // The pointers refer to objects in the world, which must outlive their use by the FlipMechanic.
  flip.Setup({&root.transform(), materials, &animator});
  return flip;
}

// The hands come from the caller and are passed on as given; everything else in Parts is made
// here.
BookController& BookBuilder::Build(engine::World& world, const BookArt& art, HandController* hand,
                                   TutorialHand* tutorialHand) {
  engine::GameObject& bookObject = world.CreateObject("FashionBook");
  engine::Transform& book = bookObject.transform();
  book.setPosition(BookController::ORG_POSITION);

  AddSprite(Child(world, book, "Spread"), art.spread, SPREAD_ORDER);

  BookController::Parts parts;
  // Mirrors the right page's measures: x = 254 / 32 = 7.94 units gives anchors at -7.94 and 7.94,
  // both at the same height. Index 0 is the left side in every array of Parts.
  const std::array<float, 2> side = {-1.0f, 1.0f};
  const std::array<std::string_view, 2> pageNames = {"PageLeft", "PageRight"};
  const std::array<std::string_view, 2> tagNames = {"NameTagLeft", "NameTagRight"};
  for (size_t i = 0; i < 2; ++i) {
    engine::GameObject& anchor = Child(world, book, std::string(pageNames[i]),
                                       {side[i] * RIGHT_PAGE_CENTRE.x, RIGHT_PAGE_CENTRE.y, 0.0f});
    anchor.transform().setLocalScale(PAGE_SCALE);
    // Paper lies furthest back and the still just in front of it, leaving the plane at z = 0 to
    // what is put under the anchor.
    AddSprite(Child(world, anchor.transform(), "Paper", {0.0f, 0.0f, 0.005f}), art.pages[i],
              PAPER_ORDER);
    // The page's picture, shown while its set lies on the other page (a turn
    // of an odd number of pages needs one set on both sides for a moment).
    engine::GameObject& still = Child(world, anchor.transform(), "Still", {0.0f, 0.0f, 0.002f});
    auto& stillRenderer = AddSprite(still, PageQuad(art.pages[i], {0.5f, 0.5f}), STILL_ORDER);
    // Each side has its own material, so setting one page's picture leaves the other alone.
    stillRenderer.setMaterial(engine::Material::Create());
    still.SetActive(false);
    parts.pageStill[i] = &stillRenderer;
    // The anchor carries PAGE_SCALE, so a set placed under it shrinks to the spread's page along
    // with the paper.
    parts.pageParent[i] = &anchor.transform();

    engine::GameObject& tag = Child(world, book, std::string(tagNames[i]),
                                    {side[i] * RIGHT_NAME_TAG.x, RIGHT_NAME_TAG.y, -0.03f});
    AddSprite(tag, art.nameTags[i], NAME_TAG_ORDER);
    // The title box, measured from the tag's centre.
    glm::vec2 tagPixels{480.0f, 132.0f};
    if (art.nameTags[i])
      tagPixels = {art.nameTags[i]->rect().width, art.nameTags[i]->rect().height};
    const glm::vec4 box = art.nameTagTextRectPx;
    // Turns a box measured from the top-left, y down, into an offset from the centre, y up. With
    // the default box and a 480 x 132 tag: x = 96 + 144 - 240 = 0 and y = 66 - (34 + 29) = 3
    // pixels, or 0.09 units above the centre.
    const glm::vec2 boxCentre((box.x + box.z * 0.5f) - tagPixels.x * 0.5f,
                              tagPixels.y * 0.5f - (box.y + box.w * 0.5f));
    engine::GameObject& title = Child(
        world, tag.transform(), "Title",
        {boxCentre.x / SPREAD_PIXELS_PER_UNIT, boxCentre.y / SPREAD_PIXELS_PER_UNIT, -0.001f});
    AddSprite(title, nullptr, NAME_TAG_ORDER + 1);
    engine::TextStyle style;
    style.font = art.font;
    // Leaves some air above and below the letters; the default box, 58 pixels high, gives 41 after
    // the cast drops the fraction.
    style.pixelSize = static_cast<int>(box.w * 0.72f);
    style.color = art.nameTagTextColour;
    style.horizontal = engine::HorizontalAlignment::Center;
    style.vertical = engine::VerticalAlignment::Middle;
    style.wrap = false;
    style.richText = false;
    auto& label = title.AddComponent<WorldLabel>();
    label.Setup(style, {box.z, box.w}, SPREAD_PIXELS_PER_UNIT);
    parts.nameTag[i] = &tag.transform();
    parts.nameTagText[i] = &label;
  }

  engine::GameObject& contents = Child(world, book, "Contents", CONTENTS_POSITION);
  parts.contents = &contents.transform();
  // Takes the same spine and scale as the pages above, otherwise the sheet would not land on them.
  parts.flipMechanic = &BuildTurningSheet(world, book, art, SPINE, PAGE_SCALE);

  // The three captions share one position and order, so they are meant to be shown one at a time.
  parts.holdText = &BuildCaption(world, book, art, "HoldText", BookTextIds::HOLD_TO_CHOOSE);
  parts.dragText = &BuildCaption(world, book, art, "DragText", BookTextIds::DRAG_TO_PLACE);
  parts.swipeText = &BuildCaption(world, book, art, "SwipeText", BookTextIds::SWIPE_TO_TURN);

  engine::GameObject& drag = Child(world, book, "TutDrag", DRAG_DEMO_POSITION);
  AddSprite(drag, art.dragArrow, DEMO_ORDER);
  drag.AddComponent<LoopingNudge>().Setup({-0.6f, 1.6f, 0.0f}, 0.6f);
  drag.SetActive(false);
  parts.tutDrag = &drag;

  engine::GameObject& swipe = Child(world, book, "TutSwipe", SWIPE_DEMO_POSITION);
  swipe.transform().setLocalScale(SWIPE_DEMO_SCALE);
  AddSprite(swipe, art.swipeChevrons, DEMO_ORDER);
  swipe.AddComponent<LoopingNudge>().Setup({-2.0f, 0.0f, 0.0f}, 0.7f);
  swipe.SetActive(false);
  parts.tutSwipe = &swipe;

  parts.returnHint = &BuildReturnHint(world, book, art);
  parts.btnNext = &BuildNextButton(world, book, art);
  parts.hand = hand;
  parts.tutHand = tutorialHand;

  auto& controller = bookObject.AddComponent<BookController>();
  // Needs every field of parts filled in, so a new piece must be built above this call.
  controller.Setup(parts);

  // The emote bubble until the story's dialog bubble takes over; the doll
  // says her comment as it shows.
  const EmoteBubble::Art bubbleArt = art.bubble;
  // Captures a copy of the bubble's art, because the link is called long after this function's
  // reference to the caller's BookArt may have ended.
  controller.Links().showEmoteBubble = [bubbleArt](engine::Transform& parent,
                                                   const glm::vec3& localPosition, float scale,
                                                   const EmoteText& line) -> engine::GameObject* {
    // Looked up at each call rather than at build time. Without a manager or a voice the line is
    // silent, but its bubble still appears.
    SFXManager* sfx = SFXManager::Instance();
    if (sfx && line.voice) sfx->PlayAudioData(line.voice, 1.0f);
    return &EmoteBubble::Create(parent, bubbleArt, localPosition, scale, line.text).gameObject();
  };
  bookObject.SetActive(false);
  return controller;
}

}  // namespace game
