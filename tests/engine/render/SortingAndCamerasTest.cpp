// Draw order between sprites and between cameras, and what each camera sees.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/RenderQueue.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::test {
namespace {

using SortingTest = RenderScene;

// The keys that decide the draw order, compared from the top down; z stands for distance, as the
// camera looks along +z and a larger z is farther away. An empty {} leaves all three at zero, so
// two such placements tie.
struct Placement {
  int sortingLayer = 0;
  int sortingOrder = 0;
  float z = 0.0f;
};

// Red is made before blue, so a tie alone would put blue on top. The cases that expect red
// therefore show that a key decided, not the order of creation.
struct OverlapCase {
  std::string name;
  Placement red;  // made first
  Placement blue;
  Rgba8 onTop;
};

TEST_F(SortingTest, LayerBeatsOrderBeatsDistance) {
  // Red with layer 1 and order -5 must cover blue with layer 0 and order 10, since order counts
  // only between equal layers. In the same way red with order 1 at z 20 covers blue with order 0
  // at z -20, though blue is 40 units nearer.
  const std::vector<OverlapCase> cases = {
      {"all equal: the later object", {}, {}, kBlue},
      {"higher order", {0, 1, 0}, {0, 0, 0}, kRed},
      {"higher layer beats higher order", {1, -5, 0}, {0, 10, 0}, kRed},
      {"nearer draws last", {0, 0, -5}, {0, 0, 0}, kRed},
      {"farther draws first", {0, 0, 0}, {0, 0, 20}, kRed},
      {"order beats distance", {0, 1, 20}, {0, 0, -20}, kRed},
      {"layer beats distance", {2, 0, 20}, {1, 0, -20}, kRed},
      {"lower layer loses though nearer", {0, 0, -20}, {1, 0, 20}, kBlue},
  };
  Camera& camera = MakeCamera();
  for (const OverlapCase& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteRenderer& red = MakeSprite(SolidTexture(kRed), {0, 0, c.red.z});
    red.setSortingLayer(c.red.sortingLayer);
    red.setSortingOrder(c.red.sortingOrder);
    SpriteRenderer& blue = MakeSprite(SolidTexture(kBlue), {0, 0, c.blue.z});
    blue.setSortingLayer(c.blue.sortingLayer);
    blue.setSortingOrder(c.blue.sortingOrder);
    const Image frame = Frame();
    // Both sprites are centred on the z axis, so this point falls inside them whatever their z.
    EXPECT_TRUE(ColorNear(At(frame, camera, {0, 0, 0}), c.onTop));
    // Both must go before the next case; left in the world, they would be drawn along with its
    // pair and could cover it.
    rt_.world().DestroyImmediate(red.gameObject());
    rt_.world().DestroyImmediate(blue.gameObject());
  }
}

// The three sprites share layer, order and position, so the sorting keys cannot part them. The
// order is checked twice: as pointers in a queue gathered by hand, then as pixels of a frame.
TEST_F(SortingTest, TiesKeepHierarchyOrderDepthFirst) {
  // root A (child A1), root B: drawn A, A1, B.
  Camera& camera = MakeCamera();
  SpriteRenderer& a = MakeSprite(SolidTexture(kRed));
  GameObject& childObject = rt_.world().CreateObject("A1", &a.transform());
  auto& child = childObject.AddComponent<SpriteRenderer>();
  // 60 pixels at 10 to the unit make 6 units, between the 10 of A and the 3 of B, so each larger
  // sprite shows around the smaller one drawn over it.
  child.setSprite(Sprite::Create(SolidTexture(kGreen, 60, 60), 10.0f));
  SpriteRenderer& b = MakeSprite(SolidTexture(kBlue, 30, 30));
  RenderQueue queue;
  queue.Gather(rt_.world());
  const std::vector<Renderable*> order = queue.ForCamera(camera);
  // Stops the test on a wrong count, because the lines below index the vector.
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], &a);
  EXPECT_EQ(order[1], &child);
  EXPECT_EQ(order[2], &b);
  const Image frame = Frame();
  EXPECT_TRUE(ColorNear(At(frame, camera, {0, 0, 0}), kBlue));
  // 2.2 lies outside B's half width of 1.5 but inside A1's 3; the next probe, at 4, is past A1 and
  // still inside A's 5.
  EXPECT_TRUE(ColorNear(At(frame, camera, {2.2f, 0, 0}), kGreen));
  EXPECT_TRUE(ColorNear(At(frame, camera, {4, 0, 0}), kRed));
}

TEST_F(SortingTest, InactiveObjectsAndDisabledSpritesAreNotDrawn) {
  Camera& camera = MakeCamera();
  SpriteRenderer& hidden = MakeSprite(SolidTexture(kRed), {-8, 0, 0});
  hidden.gameObject().SetActive(false);
  SpriteRenderer& disabled = MakeSprite(SolidTexture(kRed), {8, 0, 0});
  disabled.setEnabled(false);
  SpriteRenderer& parent = MakeSprite(SolidTexture(kBlue, 10, 10), {0, 20, 0});
  GameObject& child = rt_.world().CreateObject("Child", &parent.transform());
  // Cancels the parent's height of 20 and so puts the child at the origin, where the last probe
  // would find green if the parent's state did not reach it.
  child.transform().setLocalPosition({0, -20, 0});
  child.AddComponent<SpriteRenderer>().setSprite(Sprite::Create(SolidTexture(kGreen), 10.0f));
  parent.gameObject().SetActive(false);  // hides the child too
  const Image frame = Frame();
  for (glm::vec3 p : {glm::vec3(-8, 0, 0), glm::vec3(8, 0, 0), glm::vec3(0, 0, 0)}) {
    EXPECT_TRUE(ColorNear(At(frame, camera, p), kOpaqueBlack)) << p.x;
  }
}

TEST_F(SortingTest, AnOverlayEffectDrawsWithTheOverlayNotWithTheCameras) {
  Camera& camera = MakeCamera();
  for (const bool overlay : {false, true}) {
    SCOPED_TRACE(overlay ? "screen overlay" : "in the world");
    GameObject& object = rt_.world().CreateObject("Sparks");
    ParticleSettings settings;
    settings.screenOverlay = overlay;
    auto& effect = object.AddComponent<ParticleEmitter>(settings);
    RenderQueue queue;
    queue.Gather(rt_.world());
    const std::vector<Renderable*> seen = queue.ForCamera(camera);
    const std::vector<Renderable*> over = queue.ForOverlay();
    // The emitter has to be in exactly one of the two lists. Counting, instead of just finding it,
    // also catches an emitter listed twice.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), &effect), overlay ? 0 : 1);
    EXPECT_EQ(std::count(over.begin(), over.end(), &effect), overlay ? 1 : 0);
    rt_.world().DestroyImmediate(object);
  }
}

// Bit n of the mask stands for layer n. The mask (1 << 3) | 1 is 9 and holds layers 0 and 3, so
// layer 3 is seen and layer 2 is not.
struct MaskCase {
  int layer;
  int mask;
  bool seen;
};

TEST_F(SortingTest, CameraDrawsOnlyLayersInItsCullingMask) {
  // Layer 31 uses the sign bit of a 32-bit int, so its mask is shifted as unsigned and then cast.
  // The mask ends up negative and must still match.
  const std::vector<MaskCase> cases = {
      {0, ~0, true},           {5, ~0, true},
      {5, 1 << 5, true},       {5, ~(1 << 5), false},
      {0, 1 << 5, false},      {31, static_cast<int>(1u << 31), true},
      {3, (1 << 3) | 1, true}, {2, (1 << 3) | 1, false},
  };
  Camera& camera = MakeCamera();
  SpriteRenderer& sprite = MakeSprite(SolidTexture(kRed));
  for (const MaskCase& c : cases) {
    SCOPED_TRACE("layer " + std::to_string(c.layer) + " mask " + std::to_string(c.mask));
    // One sprite and one camera serve all the cases, which works because layer and mask are both
    // set anew each time.
    sprite.gameObject().setLayer(c.layer);
    camera.setCullingMask(c.mask);
    const Image frame = Frame();
    EXPECT_TRUE(ColorNear(At(frame, camera, {0, 0, 0}), c.seen ? kRed : kOpaqueBlack));
  }
}

// Both cameras are made with the same placement, so a world point lands on the same pixel in
// either, and the tests may probe through whichever they like.
class CameraOrderTest : public RenderScene {
 protected:
  // A world camera seeing layer 0 (red sprite, grey background) and an
  // interface-like camera seeing layer 1 (small blue sprite).
  void SetUp() override {
    RenderScene::SetUp();
    world_ = &MakeCamera();
    // The two masks share no bit, so each sprite reaches the frame through one camera and its
    // colour tells which camera drew last.
    world_->setCullingMask(1 << 0);
    world_->setClearColor({0.5f, 0.5f, 0.5f, 1.0f});
    front_ = &MakeCamera();
    front_->setCullingMask(1 << 1);
    MakeSprite(SolidTexture(kRed));
    MakeSprite(SolidTexture(kBlue, 30, 30)).gameObject().setLayer(1);
  }

  // Set in SetUp and not owned here; the cameras belong to objects in the world.
  Camera* world_ = nullptr;
  Camera* front_ = nullptr;
};

struct CameraOrderCase {
  std::string name;
  float worldDepth;
  float frontDepth;
  CameraClearFlags frontClear;
  Rgba8 middle;      // where both sprites are
  Rgba8 redOnly;     // where only the red sprite is
  Rgba8 background;  // where neither is
};

TEST_F(CameraOrderTest, CamerasDrawLowestDepthFirstAndClearByTheirFlags) {
  constexpr Rgba8 kGrey{128, 128, 128, 255};
  // In the third case the front camera draws second and first fills the frame with its own black,
  // so red is lost and just the small blue sprite remains. In the last, world depth 2 comes after
  // front depth 1, and the world's grey wipes out the blue.
  const std::vector<CameraOrderCase> cases = {
      {"front over world, keeping it", 0, 1, CameraClearFlags::DepthOnly, kBlue, kRed, kGrey},
      {"front over world, nothing cleared", 0, 1, CameraClearFlags::Nothing, kBlue, kRed, kGrey},
      {"front over world, clearing it away", 0, 1, CameraClearFlags::SolidColor, kBlue,
       kOpaqueBlack, kOpaqueBlack},
      {"world over front: the world clears it", 2, 1, CameraClearFlags::DepthOnly, kRed, kRed,
       kGrey},
  };
  for (const CameraOrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    world_->setDepth(c.worldDepth);
    front_->setDepth(c.frontDepth);
    front_->setClearFlags(c.frontClear);
    const Image frame = Frame();
    EXPECT_TRUE(ColorNear(At(frame, *world_, {0, 0, 0}), c.middle));
    // x = 4 is inside the red half width of 5 and outside the blue one of 1.5; y = 20 is beyond
    // both.
    EXPECT_TRUE(ColorNear(At(frame, *world_, {4, 0, 0}), c.redOnly));
    EXPECT_TRUE(ColorNear(At(frame, *world_, {0, 20, 0}), c.background));
  }
}

TEST_F(CameraOrderTest, DisabledCamerasDrawNothingAndNoCameraLeavesBlack) {
  front_->setDepth(1);
  // With DepthOnly this camera paints no background, so the black found beside the blue sprite
  // must come from the frame itself.
  front_->setClearFlags(CameraClearFlags::DepthOnly);
  world_->setEnabled(false);
  Image frame = Frame();
  EXPECT_TRUE(ColorNear(At(frame, *front_, {0, 0, 0}), kBlue));
  EXPECT_TRUE(ColorNear(At(frame, *front_, {4, 0, 0}), kOpaqueBlack));
  front_->setEnabled(false);
  frame = Frame();
  // The frame before had blue here, so black shows that a frame without cameras is still wiped.
  EXPECT_TRUE(ColorNear(At(frame, *front_, {0, 0, 0}), kOpaqueBlack));
  EXPECT_EQ(render_->lastFrame().camerasDrawn, 0);
}

}  // namespace
}  // namespace engine::test
