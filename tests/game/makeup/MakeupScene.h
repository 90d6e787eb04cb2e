/*
 * Builds a makeup kit in code on top of the dress-up scene and gives tests the gestures to play
 * it. SetUp leaves the kit inactive with its tools, layer rows, hand and links wired; a test calls
 * ShowKit first, then acts through taps given as world positions and turned into screen points.
 * The waits add a small margin to the timing constants of the kit and the hand, so they follow
 * those constants when they change. The links read and write the fixture's fields, which is how a
 * test sets conditions and sees what the kit reported.
 */
#pragma once
// A small makeup scene for the kit tests: the dress-up scene's camera, hand
// and doll, the doll enlarged to her face as in the makeup step, and a kit
// of plain tools: two blush pots and the brush, a lipstick, two lenses and
// two eyelash tools (the doll's own lashes and one style), each kind with
// its layer templates. Sounds and once-only events are recorded.

#include <set>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/core/RenderLayers.h"
#include "game/level/GameController.h"
#include "game/makeup/MakeupKit.h"
#include "game/makeup/MkCheeks.h"
#include "game/makeup/MkEyelash.h"
#include "game/makeup/MkEyes.h"
#include "game/makeup/MkLips.h"
#include "tests/game/hand/DressUpScene.h"

namespace game::testing {

class MakeupScene : public DressUpScene {
 protected:
  // Local positions under the kit's root, which SetUp creates without a parent and does not move,
  // so tests can tap them as world positions. The colliders made by Tool are 3 units wide: Pot0
  // spans x -11.5 to -8.5 and Pot1 -6.5 to -3.5, leaving 2 units between them. Keep a gap when
  // moving a tool, or one tap could meet two colliders.
  static constexpr glm::vec3 kPot0{-10.0f, -9.0f, -1.0f};
  static constexpr glm::vec3 kPot1{-5.0f, -9.0f, -1.0f};
  static constexpr glm::vec3 kBrushSlot{8.0f, -9.0f, -1.0f};
  static constexpr glm::vec3 kLipstick{0.0f, -15.0f, -1.0f};
  static constexpr glm::vec3 kLens0{-8.0f, -21.0f, -1.0f};
  static constexpr glm::vec3 kLens1{0.0f, -21.0f, -1.0f};
  static constexpr glm::vec3 kOwnLashes{-8.0f, -26.0f, -1.0f};
  static constexpr glm::vec3 kLashStyle{4.0f, -26.0f, -1.0f};
  // The tip's colour for each pot, and the clean tip.
  static constexpr glm::vec4 kPotColour[2] = {{1.0f, 0.5f, 0.4f, 1.0f}, {0.9f, 0.3f, 0.6f, 1.0f}};
  static constexpr glm::vec4 kCleanTip{1.0f, 0.97f, 0.94f, 1.0f};
  // Over the face: more than MAKEUP_HEIGHT above the doll's origin.
  static constexpr glm::vec3 kFace{1.0f, 2.0f, 0.0f};

  void SetUp() override {
    DressUpScene::SetUp();
    doll_->transform().setPosition(GameController::DOLL_MAKEUP_POS);
    doll_->transform().setLocalScale(GameController::DOLL_MAKEUP_SCALE);

    engine::World& world = rt_.world();
    engine::GameObject& root = world.CreateObject("MakeupKit");
    // Stays inactive while it is put together, so the kit does not start before its tools, layers,
    // hand and links are set. ShowKit switches it on.
    root.SetActive(false);
    kit_ = &root.AddComponent<MakeupKit>();

    pots_[0] = &Tool<MkCheeks>(root.transform(), "Pot0", kPot0, Configs::LAYER_3D);
    pots_[1] = &Tool<MkCheeks>(root.transform(), "Pot1", kPot1, Configs::LAYER_3D);

    engine::GameObject& slot = Child(root.transform(), "BrushSlot", kBrushSlot, Configs::LAYER_3D);
    // The brush rests at its slot's origin and the tip 5 units above it, at (8, -4, -1) in the
    // root's space.
    engine::GameObject& brush =
        Child(slot.transform(), "Brush", glm::vec3(0.0f), Configs::LAYER_3D);
    brush.AddComponent<engine::SpriteRenderer>().setSprite(GarmentSprite());
    engine::GameObject& tip =
        Child(brush.transform(), "Tip", {0.0f, 5.0f, 0.0f}, Configs::LAYER_3D);
    tip_ = &tip.AddComponent<engine::SpriteRenderer>();
    tip_->setSprite(GarmentSprite());
    engine::GameObject& brushSet = Child(root.transform(), "BrushSet", glm::vec3(0.0f), 0);
    auto& set = brushSet.AddComponent<ItemSets>();
    set.SetSetType(Configs::SET_TYPE::BRUSH);
    // The set gets the same tip renderer that tip_ keeps, so a test can read the brush's colour
    // from tip_.
    set.SetBrush(&brush.transform(), &slot.transform(), tip_);
    kit_->SetBrushSet(&set);

    lipstick_ = &Slotted<MkLips>(root.transform(), "Lipstick", kLipstick, Configs::LAYER_3D, 0);
    engine::GameObject& cap =
        Child(lipstick_->transform(), "Cap", {0.0f, MkLips::CAP_CLOSE_Y, 0.0f}, Configs::LAYER_3D);
    auto& capSprite = cap.AddComponent<engine::SpriteRenderer>();
    capSprite.setSprite(GarmentSprite());
    lipstick_->SetCap(&capSprite);

    lenses_[0] = &Slotted<MkEyes>(root.transform(), "Lens0", kLens0, Configs::LAYER_2D, 0);
    lenses_[1] = &Slotted<MkEyes>(root.transform(), "Lens1", kLens1, Configs::LAYER_2D, 1);
    lashes_[0] =
        &Slotted<MkEyelash>(root.transform(), "OwnLashes", kOwnLashes, Configs::LAYER_2D, 0);
    // Index 3, though it sits at lashes_[1]: the eyelash row below has four layers, so 3 is its
    // last position.
    lashes_[1] = &Slotted<MkEyelash>(root.transform(), "Style", kLashStyle, Configs::LAYER_2D, 3);

    engine::GameObject& holder = Child(root.transform(), "Layers", glm::vec3(0.0f), 0);
    // The layers are templates: under an inactive holder they stay out of the live scene, even
    // though each one's own active flag is untouched.
    holder.SetActive(false);
    // Makes one row of templates for a slot. layerCount_ runs on across calls, so names stay
    // unique: cheeks get Layer0 and Layer1, lenses 2 and 3, lashes 4 to 7 and lips 8.
    const auto layers = [&](Configs::SLOT_ID slotId, int count) {
      std::vector<ItemWearable*> row;
      for (int i = 0; i < count; ++i) {
        engine::GameObject& layer =
            Child(holder.transform(), "Layer" + std::to_string(layerCount_++), glm::vec3(0.0f),
                  Configs::LAYER_MODEL);
        layer.AddComponent<engine::SpriteRenderer>().setSprite(GarmentSprite());
        auto& wearable = layer.AddComponent<ItemWearable>();
        ItemWearable::Settings settings;
        settings.slotID = slotId;
        wearable.Configure(settings);
        row.push_back(&wearable);
      }
      return row;
    };
    cheekLayers_ = layers(Configs::SLOT_ID::CHEEK, 2);
    lensLayers_ = layers(Configs::SLOT_ID::EYES, 2);
    lashLayers_ = layers(Configs::SLOT_ID::EYELASH, 4);
    kit_->SetLayers(Configs::MAKE_UP_TYPE::CHEEK, cheekLayers_);
    kit_->SetLayers(Configs::MAKE_UP_TYPE::LIPS, layers(Configs::SLOT_ID::LIPS, 1));
    kit_->SetLayers(Configs::MAKE_UP_TYPE::LENS, lensLayers_);
    kit_->SetLayers(Configs::MAKE_UP_TYPE::EYELASH, lashLayers_);
    kit_->SetBrushColor({kPotColour[0], kPotColour[1]});
    kit_->SetBrushBaseColor(kCleanTip);
    kit_->SetHand(hand_);

    MakeupKitLinks links;
    // These read the fields at each call, so a test can change popupShown_, overUI_ or modelIndex_
    // while the kit is running.
    links.isPopupShown = [this] { return popupShown_; };
    links.isOverUI = [this] { return overUI_; };
    links.modelIndex = [this] { return modelIndex_; };
    links.cues.playSound = [this](Configs::SOUND_INDEX sound) { sounds_.push_back(sound); };
    // The key is copied into a string because a view does not own its characters. Repeats collapse
    // in the set, so events_ tells that a key was reported but not how often; sounds_ keeps order
    // and repeats.
    links.cues.trackOnce = [this](std::string_view key) { events_.insert(std::string(key)); };
    kit_->SetLinks(std::move(links));
  }

  // Shows the kit and waits until it takes taps.
  void ShowKit() {
    kit_->gameObject().SetActive(true);
    kit_->InitLens();
    Seconds(MakeupKit::SETUP_SECONDS + 0.1f);
  }

  // The frame between press and release lets the game see the finger down before it goes up; the
  // last frame lets it handle the release.
  void Tap(const glm::vec3& world) {
    Press(ScreenOf(world));
    Frames(1);
    Release(ScreenOf(world));
    Frames(1);
  }

  // Taps the tool and waits until the hand holds it ready (for blush, after
  // the dip).
  void TakeTool(const glm::vec3& tool) {
    Tap(tool);
    // Covers the fetch and the grip only. For blush, follow with WaitDip, which adds the brush's
    // move in and its strokes.
    Seconds(HandController::FETCH_TOOL_SECONDS + HandController::TOOL_GRIP_SECONDS + 0.05f);
  }
  void WaitDip() {
    Seconds(MakeupKit::STROKE_IN_SECONDS +
            MakeupKit::STROKE_SECONDS * static_cast<float>(MakeupKit::STROKE_LOOPS) + 0.1f);
  }

  // The finger, down anywhere, moves to `world` and lets go there.
  void LetGoAt(const glm::vec3& world) {
    Press(ScreenOf(world));
    Frames(1);
    Move(ScreenOf(world));
    Frames(2);
    Release(ScreenOf(world));
    Frames(1);
  }

  ItemWearable* Worn(Configs::SLOT_ID slot) const { return doll_->Slot(slot).Item(); }

  // The tool must have a sprite renderer on its own object, as those made by Tool do; the result
  // is not checked for null.
  static float Alpha(const MakeupTool& tool) {
    return tool.GetComponent<engine::SpriteRenderer>()->color().w;
  }

  // Set in SetUp and not owned here: the objects belong to the runtime's world.
  MakeupKit* kit_ = nullptr;
  MkCheeks* pots_[2] = {};
  MkLips* lipstick_ = nullptr;
  MkEyes* lenses_[2] = {};
  MkEyelash* lashes_[2] = {};
  engine::SpriteRenderer* tip_ = nullptr;
  std::vector<ItemWearable*> cheekLayers_;
  std::vector<ItemWearable*> lensLayers_;
  std::vector<ItemWearable*> lashLayers_;
  bool popupShown_ = false;
  bool overUI_ = false;
  int modelIndex_ = 0;
  std::vector<Configs::SOUND_INDEX> sounds_;
  std::set<std::string> events_;

 private:
  engine::GameObject& Child(engine::Transform& parent, const std::string& name,
                            const glm::vec3& localPosition, int layer) {
    engine::GameObject& object = rt_.world().CreateObject(name, &parent);
    object.setLayer(layer);
    object.transform().setLocalPosition(localPosition);
    return object;
  }

  // Adds the tool component last, when the object already has its sprite and its collider.
  template <class T>
  T& Tool(engine::Transform& parent, const std::string& name, const glm::vec3& at, int layer) {
    engine::GameObject& object = Child(parent, name, at, layer);
    object.AddComponent<engine::SpriteRenderer>().setSprite(GarmentSprite());
    object.AddComponent<engine::BoxCollider>().setSize({3.0f, 3.0f, 0.2f});
    return object.AddComponent<T>();
  }

  // A tool lying in its own slot at `at`.
  template <class T>
  T& Slotted(engine::Transform& parent, const std::string& name, const glm::vec3& at, int layer,
             int index) {
    // The slot carries the position and the tool lies at its local zero, so the slot marks the
    // tool's resting place even when the tool is moved away.
    engine::GameObject& slot = Child(parent, name + "Slot", at, layer);
    T& tool = Tool<T>(slot.transform(), name, glm::vec3(0.0f), layer);
    tool.SetSlot(&slot.transform());
    tool.SetIndex(index);
    return tool;
  }

  int layerCount_ = 0;
};

}  // namespace game::testing
