/*
 * Builds the loading canvas in code and animates it with three tweens and a per-frame turn of the
 * globe. Awake makes the objects and keeps handles to the bar, the star and the globe, which the
 * other methods test before use. StartLoading runs the tweens, and the end of the bar's tween
 * calls GameManager::DoneLoading. CloseLoad kills the tweens and sets the final picture, so it
 * also serves when loading ends early.
 */
#include "game/core/Loading.h"

#include "engine/core/Time.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/GameManager.h"

namespace game {
namespace {

// Offsets of the pieces from their anchors, in canvas units with y up: the
// title hangs from the top, the globe sits just under the middle and the bar
// stands above the bottom, so taller screens only add sky in between.
glm::vec2 FromTop(glm::vec2 centreFromTopLeft) {
  // The logo's centre (540, 520) becomes (0, -520): centred across, 520 units below the top edge.
  return {centreFromTopLeft.x - LoadingArt::CANVAS_SIZE.x * 0.5f, -centreFromTopLeft.y};
}
glm::vec2 FromMiddle(glm::vec2 centreFromTopLeft) {
  // The globe's centre (540, 1110) becomes (0, -150), because 960 - 1110 puts it 150 units below
  // the middle.
  return {centreFromTopLeft.x - LoadingArt::CANVAS_SIZE.x * 0.5f,
          LoadingArt::CANVAS_SIZE.y * 0.5f - centreFromTopLeft.y};
}
glm::vec2 FromBottom(glm::vec2 centreFromTopLeft) {
  // The bar's centre (540, 1520) becomes (0, 400), 400 units above the bottom edge.
  return {centreFromTopLeft.x - LoadingArt::CANVAS_SIZE.x * 0.5f,
          LoadingArt::CANVAS_SIZE.y - centreFromTopLeft.y};
}

engine::ui::Image& AddPicture(engine::World& world, engine::Transform& parent, std::string name,
                              glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                              std::shared_ptr<engine::Sprite> sprite) {
  engine::GameObject& object = world.CreateObject(std::move(name), &parent);
  engine::ui::RequireRectTransform(object).PlaceAt(anchor, position, size);
  engine::ui::Image& image = object.AddComponent<engine::ui::Image>();
  image.setSprite(std::move(sprite));
  image.setRaycastTarget(false);
  return image;
}

}  // namespace

engine::ui::Image* Loading::progressBar() const {
  return progressBar_.get();
}

engine::ui::RectTransform* Loading::star() const {
  return star_.get();
}

engine::Transform* Loading::globe() const {
  engine::GameObject* globe = world_.get();
  return globe ? &globe->transform() : nullptr;
}

void Loading::Awake() {
  BuildScreen();
}

void Loading::BuildScreen() {
  engine::GameObject& root = gameObject();
  engine::World& w = world();
  // An object that already carries a canvas or a scaler keeps its own, with its own sorting order
  // and match value.
  if (!root.GetComponent<engine::ui::Canvas>()) {
    root.AddComponent<engine::ui::Canvas>().setSortingOrder(CANVAS_SORTING_ORDER);
  }
  if (!root.GetComponent<engine::ui::CanvasScaler>()) {
    root.AddComponent<engine::ui::CanvasScaler>().setMatchWidthOrHeight(0.5f);
  }
  engine::Transform& canvas = root.transform();

  engine::GameObject& background = w.CreateObject("Background", &canvas);
  // The background stretches with the canvas instead of taking a fixed size, so it has no size in
  // LoadingArt.
  engine::ui::RequireRectTransform(background).Stretch();
  background.AddComponent<engine::ui::Image>().setSprite(art_.background);

  AddPicture(w, canvas, "Logo", {0.5f, 1.0f}, FromTop(LoadingArt::LOGO_CENTRE),
             LoadingArt::LOGO_SIZE, art_.logo);
  engine::ui::Image& globe =
      AddPicture(w, canvas, "World", {0.5f, 0.5f}, FromMiddle(LoadingArt::GLOBE_CENTRE),
                 LoadingArt::GLOBE_SIZE, art_.globe);
  // world_ is the globe's object, not the engine world, which is world().
  world_ = &globe.gameObject();

  engine::ui::Image& frame =
      AddPicture(w, canvas, "ProgressFrame", {0.5f, 0.0f}, FromBottom(LoadingArt::BAR_CENTRE),
                 LoadingArt::BAR_FRAME_SIZE, art_.barFrame);
  // Bar and star are children of the frame, so their positions count from the frame's centre and
  // move with it.
  engine::ui::Image& bar =
      AddPicture(w, frame.transform(), "ProgressBar", {0.5f, 0.5f}, LoadingArt::BAR_FILL_OFFSET,
                 LoadingArt::BAR_FILL_SIZE, art_.barFill);
  // The picture keeps its full 440 units; only the fill amount changes, uncovering it from the
  // left between 0 and 1.
  bar.setType(engine::ui::ImageType::Filled);
  bar.setFillMethod(engine::ui::FillMethod::Horizontal);
  bar.setFillOrigin(engine::ui::FillOrigin::Left);
  bar.setFillAmount(0.0f);
  progressBar_ = &bar;

  // The star's centre rides from -215 to 215, which stops 5 units short of each end of the 440
  // wide fill.
  engine::ui::Image& star = AddPicture(w, frame.transform(), "Star", {0.5f, 0.5f}, {-END_POS, 0.0f},
                                       LoadingArt::STAR_SIZE, art_.star);
  star_ = &star.rectTransform();
}

void Loading::StartLoading() {
  engine::ui::RectTransform* star = star_.get();
  engine::ui::Image* bar = progressBar_.get();
  // Without a built screen nothing starts, so no tween will report the end of loading from here.
  if (!star || !bar) return;
  duration_ = LOADING_DURATION;

  // Tweens left from an earlier call go first, or two of them would drive the same star and bar.
  engine::tween::Kill(*star);
  engine::tween::Kill(star->gameObject());
  engine::tween::Kill(*bar);
  // Ride and fill share one curve and one duration, which keeps them in step: on the first run,
  // when the bar is at 0.75 the star is at -215 + 430 * 0.75 = 107.5. Change either for both.
  starMoveTween_ = engine::tween::AnchorPosX(*star, END_POS, LOADING_DURATION).SetEase(curve_);
  // Each one-second loop adds another -180 degrees to the last. Incremental loops keep the star
  // from jumping back, and the linear ease keeps the speed even across the seams.
  starSpinTween_ = engine::tween::LocalRotate(star->transform(), {0.0f, 0.0f, STAR_SPIN_DEGREES},
                                              1.0f, engine::RotateMode::LocalAxisAdd)
                       .SetLoops(engine::Tween::ENDLESS, engine::LoopType::Incremental)
                       .SetEase(engine::Ease::Linear);
  // The manager is looked up when the bar is full rather than captured now, so one that has gone
  // by then is skipped.
  barTween_ = engine::tween::FillAmount(*bar, 1.0f, duration_).SetEase(curve_).OnComplete([] {
    if (GameManager* manager = GameManager::Instance()) manager->DoneLoading();
  });
}

void Loading::CloseLoad() {
  // The tweens have to die before the final values are set, or a running one would overwrite them.
  barTween_.Kill();
  starMoveTween_.Kill();
  starSpinTween_.Kill();
  if (engine::ui::Image* bar = progressBar_.get()) bar->setFillAmount(1.0f);
  if (engine::ui::RectTransform* star = star_.get()) {
    star->setAnchoredPosition({END_POS, 0.0f});
    // Read after the anchored position is set, so that x and y keep the star's new place and only
    // z is flattened.
    glm::vec3 local = star->transform().localPosition();
    local.z = 0.0f;
    star->transform().setLocalPosition(local);
  }
}

void Loading::Update() {
  if (engine::GameObject* globe = world_.get()) {
    // Scaling by frame time makes the speed independent of the frame rate. The default -5 turns
    // the globe by +5 degrees a second, from waking on, whether or not the bar has started.
    const float dt = world().time().deltaTime;
    globe->transform().Rotate({0.0f, 0.0f, -currentSpeed_ * dt});
  }
}

}  // namespace game
