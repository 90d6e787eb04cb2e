/*
 * Fills a ComponentRegistry with the tables that tie names in JSON content to engine enums,
 * records and components. A table row pairs a content key with a data member or with a getter and
 * setter, and may end with a codec that takes over the conversion of that value.
 * RegisterEngineComponentTypes is the way in; the helpers above it sit in an unnamed namespace and
 * write to the registry they are given, so no state is kept here. Enums and records go in before
 * the components whose fields use them, and the font asset type goes in before the interface
 * components.
 */
#include "engine/content/EngineComponentTypes.h"

#include <spdlog/spdlog.h>

#include "engine/animation/Animator.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/FontAsset.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// A particle range: one number for a constant, [min, max] for a random pick.
struct FloatRangeCodec : PlainCodec<FloatRange> {
  // Accepts two shapes and gives nullopt for the rest. With 2 the result is FloatRange(2), with
  // [1, 3] it is FloatRange(1, 3), while [3, 1] and "2" are refused with an error in the context.
  std::optional<FloatRange> Decode(const nlohmann::json& json, DecodeContext& context) const {
    if (json.is_number()) {
      // The number helper gets the same context, so when it yields nothing the failure is passed
      // on without a second message from here.
      auto value = DecodeNumber(json, context);
      if (!value) return std::nullopt;
      return FloatRange(static_cast<float>(*value));
    }
    // Strings, booleans, objects and null end here, since the number case has already returned.
    // Testing the kind first gives content a message that names both accepted forms.
    if (!json.is_array()) {
      context.Error("expected a number or [min, max]");
      return std::nullopt;
    }
    // Asks for two floats; x then holds the first array element, taken as the minimum, and y the
    // second, taken as the maximum.
    auto range = DecodeFloats(json, context, 2);
    if (!range) return std::nullopt;
    // The bounds are compared, not swapped, so a reversed pair is an error. Equal bounds such as
    // [2, 2] pass.
    if (range->x > range->y) {
      context.Error("min is above max");
      return std::nullopt;
    }
    // From here on min <= max holds for a range written as a pair.
    return FloatRange(range->x, range->y);
  }
};

// An animator hands out its controller only as a plain pointer. The getter
// wraps it without owning it, and Remap swaps that for the shared pointer the
// content cache holds, so a copy never keeps a pointer it does not own.
struct AnimatorControllerFieldCodec
    : AnimatorControllerCodec<std::shared_ptr<const AnimatorController>> {
  // Maps a borrowed pointer to an owning one by looking up its address in the content source. An
  // animator without a controller stays without one and logs nothing; a controller the source does
  // not know becomes null with a warning, so the copy goes on without it and holds no pointer that
  // could dangle.
  Value Remap(const Value& borrowed, const CloneMap& map) const {
    // This tests the stored address, not ownership: a shared pointer with no owner but a non-null
    // address still counts as true, which is what the getter below produces.
    if (!borrowed) return nullptr;
    // A clone map may have no source. That case gives null here and shares the warning with a
    // failed lookup.
    Value owned = map.source() ? map.source()->FindLoadedController(borrowed.get()) : nullptr;
    if (!owned) {
      spdlog::warn("A copied animator loses its controller: it was not loaded from content");
    }
    // Null on the warning path, otherwise a pointer that shares ownership of the controller.
    return owned;
  }
};

// Adds the two sorting rows to a table that already exists. The member pointers belong to
// Renderable, so T has to be a type derived from it; here that is SpriteRenderer, ParticleEmitter
// and Canvas. A change to these keys changes the content format of all three.
template <class T>
void AddSortingFields(FieldTable<T>& table) {
  table.Field("sortingLayer", &Renderable::sortingLayer, &Renderable::setSortingLayer)
      .Field("sortingOrder", &Renderable::sortingOrder, &Renderable::setSortingOrder);
}

// The same idea for interface graphics: Image and Text share these rows through their base
// ui::Graphic. The explicit ColorCodec makes their color use the same conversion as the other
// color fields in these tables.
template <class T>
void AddGraphicFields(FieldTable<T>& table) {
  table.Field("color", &ui::Graphic::color, &ui::Graphic::setColor, ColorCodec{})
      .Field("raycastTarget", &ui::Graphic::raycastTarget, &ui::Graphic::setRaycastTarget);
}

// Gives enumerators their content spelling. The strings are the format that content relies on, so
// a C++ enumerator can be renamed freely while its string stays, but a changed string breaks
// content that uses it. A new enumerator needs a pair here before content can name it.
void RegisterEnums(ComponentRegistry& types) {
  types.RegisterEnum<CameraClearFlags>("CameraClearFlags",
                                       {{"SolidColor", CameraClearFlags::SolidColor},
                                        {"DepthOnly", CameraClearFlags::DepthOnly},
                                        {"Nothing", CameraClearFlags::Nothing}});
  types.RegisterEnum<AnimatorUpdateMode>(
      "AnimatorUpdateMode",
      {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
  // Used by the "type" field of the EmitterShape record below.
  types.RegisterEnum<EmitterShapeType>("EmitterShapeType",
                                       {{"Point", EmitterShapeType::Point},
                                        {"Circle", EmitterShapeType::Circle},
                                        {"BoxEdge", EmitterShapeType::BoxEdge}});
  types.RegisterEnum<SimulationSpace>(
      "SimulationSpace", {{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}});
  types.RegisterEnum<ui::CanvasRenderMode>("CanvasRenderMode",
                                           {{"ScreenOverlay", ui::CanvasRenderMode::ScreenOverlay},
                                            {"ScreenCamera", ui::CanvasRenderMode::ScreenCamera},
                                            {"WorldSpace", ui::CanvasRenderMode::WorldSpace}});
  types.RegisterEnum<ui::ImageType>(
      "ImageType", {{"Simple", ui::ImageType::Simple}, {"Filled", ui::ImageType::Filled}});
  types.RegisterEnum<ui::FillMethod>("FillMethod", {{"Horizontal", ui::FillMethod::Horizontal},
                                                    {"Vertical", ui::FillMethod::Vertical},
                                                    {"Radial360", ui::FillMethod::Radial360}});
  // One list of origins covers both axes: Left and Right lie on the horizontal one, Bottom and Top
  // on the vertical one.
  types.RegisterEnum<ui::FillOrigin>("FillOrigin", {{"Left", ui::FillOrigin::Left},
                                                    {"Right", ui::FillOrigin::Right},
                                                    {"Bottom", ui::FillOrigin::Bottom},
                                                    {"Top", ui::FillOrigin::Top}});
  // Horizontal and vertical alignment are separate enums with separate keys, although Text sets
  // them together in one call.
  types.RegisterEnum<HorizontalAlignment>("HorizontalAlignment",
                                          {{"Left", HorizontalAlignment::Left},
                                           {"Center", HorizontalAlignment::Center},
                                           {"Right", HorizontalAlignment::Right}});
  types.RegisterEnum<VerticalAlignment>("VerticalAlignment",
                                        {{"Top", VerticalAlignment::Top},
                                         {"Middle", VerticalAlignment::Middle},
                                         {"Bottom", VerticalAlignment::Bottom}});
  types.RegisterEnum<ui::ScrollMovement>("ScrollMovement",
                                         {{"Elastic", ui::ScrollMovement::Elastic},
                                          {"Clamped", ui::ScrollMovement::Clamped},
                                          {"Unrestricted", ui::ScrollMovement::Unrestricted}});
}

// Records are bound straight to their public data members, so no setter runs when a value is
// stored. The small records come first because ParticleSettings, registered last, is built from
// them.
void RegisterParticleRecords(ComponentRegistry& types) {
  types.RegisterStruct<ParticleBurst>("ParticleBurst")
      .Field("time", &ParticleBurst::time)
      .Field("count", &ParticleBurst::count)
      .Field("cycles", &ParticleBurst::cycles)
      .Field("interval", &ParticleBurst::interval);
  types.RegisterStruct<EmitterShape>("EmitterShape")
      .Field("type", &EmitterShape::type)
      .Field("radius", &EmitterShape::radius)
      .Field("fromRim", &EmitterShape::fromRim)
      .Field("boxSize", &EmitterShape::boxSize)
      .Field("directionDegrees", &EmitterShape::directionDegrees)
      .Field("spreadDegrees", &EmitterShape::spreadDegrees)
      .Field("radial", &EmitterShape::radial);
  // ParticleSettings reads and writes its size curve as a list of these keys.
  types.RegisterStruct<Keyframe>("Keyframe")
      .Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inTangent", &Keyframe::inTangent)
      .Field("outTangent", &Keyframe::outTangent);
  // ParticleSettings reads and writes its color gradient as a list of these keys.
  types.RegisterStruct<ColorKey>("ColorKey")
      .Field("time", &ColorKey::time)
      .Field("color", &ColorKey::color, ColorCodec{});
  // The five fields with a FloatRangeCodec take a number or a [min, max] pair. Fields without a
  // codec fall back to the conversion chosen for their type. The two over-life fields go through
  // lambdas because content sees a key list where the settings hold a curve or a gradient.
  types.RegisterStruct<ParticleSettings>("ParticleSettings")
      .Field("duration", &ParticleSettings::duration)
      .Field("looping", &ParticleSettings::looping)
      .Field("startDelay", &ParticleSettings::startDelay)
      .Field("playOnAwake", &ParticleSettings::playOnAwake)
      .Field("rateOverTime", &ParticleSettings::rateOverTime)
      .Field("bursts", &ParticleSettings::bursts)
      .Field("maxParticles", &ParticleSettings::maxParticles)
      .Field("lifetime", &ParticleSettings::lifetime, FloatRangeCodec{})
      .Field("startSpeed", &ParticleSettings::startSpeed, FloatRangeCodec{})
      .Field("startSize", &ParticleSettings::startSize, FloatRangeCodec{})
      .Field("startRotation", &ParticleSettings::startRotation, FloatRangeCodec{})
      .Field("angularVelocity", &ParticleSettings::angularVelocity, FloatRangeCodec{})
      .Field("startColors", &ParticleSettings::startColors, ColorListCodec{})
      .Field("shape", &ParticleSettings::shape)
      .Field("space", &ParticleSettings::space)
      .Field("gravity", &ParticleSettings::gravity)
      .Field("drag", &ParticleSettings::drag)
      .Field(
          "sizeOverLife", [](const ParticleSettings& s) { return s.sizeOverLife.keys(); },
          [](ParticleSettings& s, std::vector<Keyframe> keys) {
            // The list arrives by value and is moved on, and a whole new curve replaces the old
            // one, so earlier keys do not survive.
            s.sizeOverLife = AnimationCurve(std::move(keys));
          })
      .Field(
          "colorOverLife", [](const ParticleSettings& s) { return s.colorOverLife.keys(); },
          [](ParticleSettings& s, const std::vector<ColorKey>& keys) {
            // The gradient takes its keys one at a time, so it is filled as a local and then moved
            // into place. Starting from an empty one means the new keys replace the old ones and
            // are not added to them; an empty list leaves a default gradient.
            ColorGradient gradient;
            for (const ColorKey& key : keys) gradient.AddKey(key);
            s.colorOverLife = std::move(gradient);
          })
      .Field("sprites", &ParticleSettings::sprites)
      .Field("destroyWhenDone", &ParticleSettings::destroyWhenDone)
      .Field("unscaledTime", &ParticleSettings::unscaledTime);
}

// Components, unlike the records above, are bound through getters and setters, so a value from
// content passes through the same setter that game code calls.
void RegisterWorldComponents(ComponentRegistry& types) {
  // The chain of Field calls ends in a reference to the table, kept so that the shared sorting
  // rows can be added to it. It has to stay a reference, as a copy would take the rows away from
  // the registered table.
  auto& sprite =
      types.RegisterComponent<SpriteRenderer>("SpriteRenderer")
          .Field("sprite", &SpriteRenderer::sprite, &SpriteRenderer::setSprite)
          .Field("color", &SpriteRenderer::color, &SpriteRenderer::setColor, ColorCodec{})
          .Field("flipX", &SpriteRenderer::flipX, &SpriteRenderer::setFlipX)
          .Field("flipY", &SpriteRenderer::flipY, &SpriteRenderer::setFlipY)
          .Field("material", &SpriteRenderer::material, &SpriteRenderer::setMaterial);
  AddSortingFields(sprite);

  // Content keys follow the getter names, even where the setter differs, as with "isMain" and
  // setMain.
  types.RegisterComponent<Camera>("Camera")
      .Field("orthographic", &Camera::orthographic, &Camera::setOrthographic)
      .Field("fieldOfView", &Camera::fieldOfView, &Camera::setFieldOfView)
      .Field("orthographicSize", &Camera::orthographicSize, &Camera::setOrthographicSize)
      .Field("nearClipPlane", &Camera::nearClipPlane, &Camera::setNearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane, &Camera::setFarClipPlane)
      .Field("depth", &Camera::depth, &Camera::setDepth)
      .Field("cullingMask", &Camera::cullingMask, &Camera::setCullingMask)
      .Field("clearFlags", &Camera::clearFlags, &Camera::setClearFlags)
      .Field("clearColor", &Camera::clearColor, &Camera::setClearColor, ColorCodec{})
      .Field("isMain", &Camera::isMain, &Camera::setMain);

  types.RegisterComponent<CameraTarget>("CameraTarget")
      .Field("texture", &CameraTarget::texture, &CameraTarget::setTexture);

  // The key "isTrigger" likewise pairs with setTrigger.
  types.RegisterComponent<BoxCollider>("BoxCollider")
      .Field("center", &BoxCollider::center, &BoxCollider::setCenter)
      .Field("size", &BoxCollider::size, &BoxCollider::setSize)
      .Field("isTrigger", &BoxCollider::isTrigger, &BoxCollider::setTrigger);

  // The controller needs its own getter, setter and codec because the animator gives out a plain
  // pointer while content and copies work with shared ones.
  types.RegisterComponent<Animator>("Animator")
      .Field(
          "controller",
          [](const Animator& a) {
            // Builds a shared pointer that has an address but no owner, so dropping it never
            // deletes the controller, and it does not keep the controller alive either. An
            // animator without a controller yields null, which Remap passes through.
            return std::shared_ptr<const AnimatorController>(std::shared_ptr<const void>(),
                                                             a.controller());
          },
          [](Animator& a, std::shared_ptr<const AnimatorController> c) {
            // Takes the shared pointer by value and moves it on, which saves a change of the
            // reference count.
            a.setController(std::move(c));
          },
          AnimatorControllerFieldCodec{})
      .Field("speed", &Animator::speed, &Animator::setSpeed)
      .Field("updateMode", &Animator::updateMode, &Animator::setUpdateMode)
      // Sprite keys of clips from content carry sprite paths.
      .OnFieldsSet([](Animator& a, AssetSource& source) {
        // Plain field setters do not see the asset source, so this hook is where the animator's
        // binders get the resolver that turns those paths into sprites.
        a.binders().setSpriteResolver(source.SpriteResolver());
      });

  // The settings travel as one record, not as separate component fields. The getter spells out its
  // return type because a lambda would otherwise return a copy of the whole record; the setter
  // overwrites the whole record through the reference that settings() returns.
  auto& particles =
      types.RegisterComponent<ParticleEmitter>("ParticleEmitter")
          .Field(
              "settings",
              [](const ParticleEmitter& e) -> const ParticleSettings& { return e.settings(); },
              [](ParticleEmitter& e, ParticleSettings s) { e.settings() = std::move(s); });
  AddSortingFields(particles);
}

// Enums used by these tables are registered earlier by RegisterEnums, and the Font asset type by
// RegisterFontAssetType.
void RegisterInterfaceComponents(ComponentRegistry& types) {
  // The table reference is kept for AddSortingFields, since a canvas is sorted with the same two
  // keys as a sprite.
  auto& canvas =
      types.RegisterComponent<ui::Canvas>("Canvas")
          .Field("renderMode", &ui::Canvas::renderMode, &ui::Canvas::setRenderMode)
          .Field("worldCamera", &ui::Canvas::worldCamera, &ui::Canvas::setWorldCamera)
          .Field("planeDistance", &ui::Canvas::planeDistance, &ui::Canvas::setPlaneDistance)
          .Field("defaultFont", &ui::Canvas::defaultFont, &ui::Canvas::setDefaultFont, FontCodec{});
  AddSortingFields(canvas);

  types.RegisterComponent<ui::CanvasScaler>("CanvasScaler")
      .Field("referenceResolution", &ui::CanvasScaler::referenceResolution,
             &ui::CanvasScaler::setReferenceResolution)
      .Field("matchWidthOrHeight", &ui::CanvasScaler::matchWidthOrHeight,
             &ui::CanvasScaler::setMatchWidthOrHeight);

  types.RegisterComponent<ui::RectTransform>("RectTransform")
      .Field("anchorMin", &ui::RectTransform::anchorMin, &ui::RectTransform::setAnchorMin)
      .Field("anchorMax", &ui::RectTransform::anchorMax, &ui::RectTransform::setAnchorMax)
      .Field("pivot", &ui::RectTransform::pivot, &ui::RectTransform::setPivot)
      .Field("anchoredPosition", &ui::RectTransform::anchoredPosition,
             &ui::RectTransform::setAnchoredPosition)
      .Field("sizeDelta", &ui::RectTransform::sizeDelta, &ui::RectTransform::setSizeDelta);

  // The table is created first and held by reference, so the shared graphic rows come before the
  // image's own.
  auto& image = types.RegisterComponent<ui::Image>("Image");
  AddGraphicFields(image);
  image.Field("sprite", &ui::Image::sprite, &ui::Image::setSprite)
      .Field("imageType", &ui::Image::type, &ui::Image::setType)
      .Field("fillMethod", &ui::Image::fillMethod, &ui::Image::setFillMethod)
      .Field("fillOrigin", &ui::Image::fillOrigin, &ui::Image::setFillOrigin)
      .Field("fillClockwise", &ui::Image::fillClockwise, &ui::Image::setFillClockwise)
      .Field("fillAmount", &ui::Image::fillAmount, &ui::Image::setFillAmount)
      .Field("preserveAspect", &ui::Image::preserveAspect, &ui::Image::setPreserveAspect);

  auto& text = types.RegisterComponent<ui::Text>("Text");
  AddGraphicFields(text);
  // setAlignment takes both axes at once, so each alignment setter passes the new value for its
  // own axis and reads the other back. From Left and Top, setting "horizontalAlignment" to Center
  // gives Center and Top; setting "verticalAlignment" to Middle then gives Center and Middle. The
  // two keys can therefore come in either order.
  text.Field("text", &ui::Text::text, &ui::Text::setText)
      .Field("fontSize", &ui::Text::fontSize, &ui::Text::setFontSize)
      .Field("horizontalAlignment", &ui::Text::horizontalAlignment,
             [](ui::Text& t, HorizontalAlignment h) { t.setAlignment(h, t.verticalAlignment()); })
      .Field("verticalAlignment", &ui::Text::verticalAlignment,
             [](ui::Text& t, VerticalAlignment v) { t.setAlignment(t.horizontalAlignment(), v); })
      .Field("wrap", &ui::Text::wrap, &ui::Text::setWrap)
      .Field("richText", &ui::Text::richText, &ui::Text::setRichText)
      .Field("lineSpacing", &ui::Text::lineSpacing, &ui::Text::setLineSpacing)
      .Field("font", &ui::Text::font, &ui::Text::setFont, FontCodec{});

  // Both tints use ColorCodec, while "pressedScale" keeps the default conversion for its type.
  types.RegisterComponent<ui::Button>("Button")
      .Field("interactable", &ui::Button::interactable, &ui::Button::setInteractable)
      .Field("targetGraphic", &ui::Button::targetGraphic, &ui::Button::setTargetGraphic)
      .Field("pressedScale", &ui::Button::pressedScale, &ui::Button::setPressedScale)
      .Field("pressedTint", &ui::Button::pressedTint, &ui::Button::setPressedTint, ColorCodec{})
      .Field("disabledTint", &ui::Button::disabledTint, &ui::Button::setDisabledTint, ColorCodec{});

  types.RegisterComponent<ui::CanvasGroup>("CanvasGroup")
      .Field("alpha", &ui::CanvasGroup::alpha, &ui::CanvasGroup::setAlpha)
      .Field("interactable", &ui::CanvasGroup::interactable, &ui::CanvasGroup::setInteractable)
      .Field("blocksRaycasts", &ui::CanvasGroup::blocksRaycasts,
             &ui::CanvasGroup::setBlocksRaycasts);

  types.RegisterComponent<ui::ScrollRect>("ScrollRect")
      .Field("content", &ui::ScrollRect::content, &ui::ScrollRect::setContent)
      .Field("viewport", &ui::ScrollRect::viewport, &ui::ScrollRect::setViewport)
      .Field("horizontal", &ui::ScrollRect::horizontal, &ui::ScrollRect::setHorizontal)
      .Field("vertical", &ui::ScrollRect::vertical, &ui::ScrollRect::setVertical)
      .Field("movement", &ui::ScrollRect::movement, &ui::ScrollRect::setMovement)
      .Field("elasticity", &ui::ScrollRect::elasticity, &ui::ScrollRect::setElasticity)
      .Field("inertia", &ui::ScrollRect::inertia, &ui::ScrollRect::setInertia)
      .Field("decelerationRate", &ui::ScrollRect::decelerationRate,
             &ui::ScrollRect::setDecelerationRate);

  // Has no fields of its own, but must still be registered for content to be able to name it.
  types.RegisterComponent<ui::RectMask>("RectMask");
  types.RegisterComponent<ui::EventSystem>("EventSystem")
      .Field("dragThreshold", &ui::EventSystem::dragThreshold, &ui::EventSystem::setDragThreshold);
}

}  // namespace

// Callers need just this one call. Keep the order of the steps when adding a type: what a field
// refers to goes in before the table that holds the field.
void RegisterEngineComponentTypes(ComponentRegistry& types) {
  RegisterEnums(types);
  RegisterParticleRecords(types);
  RegisterWorldComponents(types);
  RegisterFontAssetType(types);  // named by Text and Canvas
  RegisterInterfaceComponents(types);
}

}  // namespace engine
