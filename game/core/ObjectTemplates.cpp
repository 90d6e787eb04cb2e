#include "game/core/ObjectTemplates.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticlePresets.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EffectArt.h"
#include "game/core/Palette.h"
#include "game/core/PriceTag.h"

namespace game {
namespace {

std::shared_ptr<engine::Sprite> PaintedSprite(engine::Image image, float pixelsPerUnit = 100.0f) {
  return engine::Sprite::Create(engine::Texture::FromImage(std::move(image)), pixelsPerUnit);
}

std::shared_ptr<engine::Sprite> BadgeSprite(std::shared_ptr<engine::Texture> texture) {
  return engine::Sprite::Create(std::move(texture), ObjectTemplates::BADGE_PIXELS_PER_UNIT);
}

// The engine's presets are sized for a close view; the stage is seen from
// far enough that they must grow to read.
engine::ParticleSettings ForStage(engine::ParticleSettings s) {
  constexpr float k = ObjectTemplates::EFFECT_SCALE;
  s.startSize = {s.startSize.min * k, s.startSize.max * k};
  s.startSpeed = {s.startSpeed.min * k, s.startSpeed.max * k};
  s.shape.radius *= k;
  s.shape.boxSize *= k;
  s.gravity *= k;
  return s;
}

engine::GameObject& MakeObject(engine::World& world, engine::Transform* parent, const char* name) {
  return world.CreateObject(name, parent);
}

}  // namespace

ObjectTemplates::ObjectTemplates(CookedArt art)
    : priceTag_(BadgeSprite(art.LoadOr("book/price_tag", EffectArt::PaintPriceTag))),
      adBadge_(BadgeSprite(art.LoadOr("book/ad_badge", EffectArt::PaintAdBadge))),
      sparkle_(PaintedSprite(EffectArt::PaintSparkle())),
      star_(PaintedSprite(EffectArt::PaintStar())),
      glow_(PaintedSprite(EffectArt::PaintGlow())),
      heart_(PaintedSprite(EffectArt::PaintHeart())),
      laugh_(PaintedSprite(EffectArt::PaintLaughingFace())) {
  engine::FontLibrary fonts;
  font_ = fonts.GetFirstAvailable({"Comfortaa Bold", engine::FontLibrary::kDisplayFamily,
                                   engine::FontLibrary::kBodyFamily,
                                   engine::FontLibrary::kFallbackFamily});
}

engine::GameObject& ObjectTemplates::BuildOutline(engine::World& world,
                                                  engine::Transform* parent) const {
  engine::GameObject& object = MakeObject(world, parent, "Outline");
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.setColor(palette::kWhite);
  renderer.setSortingOrder(-1);
  return object;
}

engine::GameObject& ObjectTemplates::BuildSilhouette(engine::World& world,
                                                     engine::Transform* parent) const {
  engine::GameObject& object = MakeObject(world, parent, "Silhouette");
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.setColor(palette::WithAlpha(palette::kInk, 0.25f));
  renderer.setSortingOrder(-2);
  return object;
}

engine::GameObject& ObjectTemplates::BuildPriceTag(engine::World& world,
                                                   engine::Transform* parent) const {
  // A small world-space canvas in the tag's own pixels, scaled to the book.
  engine::GameObject& root = MakeObject(world, parent, "PriceTag");
  auto& canvas = root.AddComponent<engine::ui::Canvas>();
  canvas.setRenderMode(engine::ui::CanvasRenderMode::WorldSpace);
  canvas.setSortingOrder(BADGE_SORTING_ORDER);
  canvas.setDefaultFont(font_);
  const glm::vec2 size(EffectArt::PRICE_TAG_SIZE);
  engine::ui::RequireRectTransform(root).setSize(size);
  root.transform().setLocalScale(1.0f / BADGE_PIXELS_PER_UNIT);

  engine::GameObject& picture = MakeObject(world, &root.transform(), "Tag");
  engine::ui::RequireRectTransform(picture).Stretch();
  auto& image = picture.AddComponent<engine::ui::Image>();
  image.setSprite(priceTag_);
  image.setRaycastTarget(false);

  const glm::vec4 box = EffectArt::PRICE_TEXT_RECT;
  engine::GameObject& price = MakeObject(world, &root.transform(), "Price");
  engine::ui::RequireRectTransform(price).PlaceAt(
      {0.0f, 1.0f}, {box.x + box.z * 0.5f, -(box.y + box.w * 0.5f)}, {box.z, box.w});
  auto& text = price.AddComponent<engine::ui::Text>();
  text.setFont(font_);
  text.setFontSize(40.0f);
  text.setColor(palette::kInk);
  text.setWrap(false);
  text.setAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
  text.setRaycastTarget(false);

  root.AddComponent<PriceTag>().SetLabel(&text);
  return root;
}

engine::GameObject& ObjectTemplates::BuildIconAds(engine::World& world,
                                                  engine::Transform* parent) const {
  engine::GameObject& object = MakeObject(world, parent, "IconAds");
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.setSprite(adBadge_);
  renderer.setSortingOrder(BADGE_SORTING_ORDER);
  return object;
}

engine::GameObject& ObjectTemplates::BuildEffect(engine::World& world, engine::Transform* parent,
                                                 const char* name,
                                                 engine::ParticleSettings settings) const {
  engine::GameObject& object = MakeObject(world, parent, name);
  auto& emitter = object.AddComponent<engine::ParticleEmitter>(std::move(settings));
  emitter.setSortingOrder(EFFECT_SORTING_ORDER);
  return object;
}

engine::GameObject& ObjectTemplates::BuildSparkingTrail(engine::World& world,
                                                        engine::Transform* parent) const {
  engine::ParticleSettings s = ForStage(engine::ParticlePresets::Trail(glow_));
  s.sprites = {glow_, sparkle_};
  s.destroyWhenDone = true;  // once stopped, it fades out and goes
  return BuildEffect(world, parent, "SparkingTrail", std::move(s));
}

engine::GameObject& ObjectTemplates::BuildDollSparkingBox(engine::World& world,
                                                          engine::Transform* parent) const {
  engine::ParticleSettings s = ForStage(engine::ParticlePresets::SparkleBurst(sparkle_));
  // Around the whole doll: from the outline of a box her size.
  s.shape.type = engine::EmitterShapeType::BoxEdge;
  s.shape.boxSize = {10.0f, 18.0f};
  s.bursts = {engine::ParticleBurst{0.0f, 24, 1, 0.0f}, engine::ParticleBurst{0.1f, 12, 1, 0.0f}};
  return BuildEffect(world, parent, "DollSparklingBox", std::move(s));
}

engine::GameObject& ObjectTemplates::BuildDollSparkingBoxSmall(engine::World& world,
                                                               engine::Transform* parent) const {
  engine::ParticleSettings s = ForStage(engine::ParticlePresets::SparkleBurst(sparkle_));
  s.shape.type = engine::EmitterShapeType::BoxEdge;
  s.shape.boxSize = {4.0f, 4.0f};
  return BuildEffect(world, parent, "DollSparklingBoxSmall", std::move(s));
}

engine::GameObject& ObjectTemplates::BuildEffDollHouse(engine::World& world,
                                                       engine::Transform* parent) const {
  engine::ParticleSettings s = ForStage(engine::ParticlePresets::SparkleBurst(sparkle_));
  s.sprites = {sparkle_, heart_};
  return BuildEffect(world, parent, "EffDollHouse", std::move(s));
}

engine::GameObject& ObjectTemplates::BuildDollEquip(engine::World& world,
                                                    engine::Transform* parent) const {
  return BuildEffect(world, parent, "DollEquip",
                     ForStage(engine::ParticlePresets::StarEquipBurst(star_)));
}

engine::GameObject& ObjectTemplates::BuildEffHaha(engine::World& world,
                                                  engine::Transform* parent) const {
  engine::ParticleSettings s = ForStage(engine::ParticlePresets::FloatingEmojis({laugh_}));
  s.playOnAwake = false;
  return BuildEffect(world, parent, "EffHaha", std::move(s));
}

engine::GameObject& ObjectTemplates::BuildEffLove(engine::World& world,
                                                  engine::Transform* parent) const {
  engine::ParticleSettings s = ForStage(engine::ParticlePresets::FloatingEmojis({heart_}));
  s.playOnAwake = false;
  return BuildEffect(world, parent, "EffLove", std::move(s));
}

}  // namespace game
