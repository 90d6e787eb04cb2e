#pragma once
// A headless runtime with a portrait screen and helpers that build the
// interface the way game code does: a scaled overlay canvas, elements
// placed by anchors, images and an event system.

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>

#include "engine/input/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/ui/RecordingDrawContext.h"

namespace engine::ui::testing {

class UiFixture : public ::testing::Test {
 protected:
  void SetScreen(int width, int height) { rt_.screen() = Screen{width, height}; }

  // An overlay canvas scaled from 1080 x 1920 to the screen.
  Canvas& MakeCanvas(std::string name = "Canvas", int sortingOrder = 0) {
    GameObject& object = rt_.world().CreateObject(std::move(name));
    Canvas& canvas = object.AddComponent<Canvas>();
    object.AddComponent<CanvasScaler>();
    canvas.setSortingOrder(sortingOrder);
    canvas.RefreshLayout();
    return canvas;
  }

  // A point-anchored element: `size` units, its pivot `position` from `anchor`.
  RectTransform& MakeElement(Component& parent, std::string name, glm::vec2 anchor,
                             glm::vec2 position, glm::vec2 size) {
    GameObject& object = rt_.world().CreateObject(std::move(name), &parent.transform());
    RectTransform& rt = RequireRectTransform(object);
    rt.PlaceAt(anchor, position, size);
    return rt;
  }

  Image& MakeImage(Component& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                   glm::vec2 size, glm::vec4 color = glm::vec4(1.0f)) {
    RectTransform& rt = MakeElement(parent, std::move(name), anchor, position, size);
    Image& image = rt.gameObject().AddComponent<Image>();
    image.setColor(color);
    return image;
  }

  EventSystem& MakeEventSystem() {
    return rt_.world().CreateObject("EventSystem").AddComponent<EventSystem>();
  }

  // The screen pixel (origin bottom-left) at the centre of an element.
  static glm::vec2 ScreenCentre(RectTransform& rt) {
    const auto corners = rt.GetWorldCorners();
    return glm::vec2(corners[0] + corners[2]) * 0.5f;
  }

  void Tap(glm::vec2 at) {
    rt_.input().FeedPress(at);
    rt_.Tick();
    rt_.input().FeedRelease(at);
    rt_.Tick();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) rt_.Tick();
  }

  // Draws `canvas` as the overlay pass would and returns what it submitted.
  RecordingDrawContext DrawOverlay(Canvas& canvas) {
    RecordingDrawContext context({rt_.screen().width, rt_.screen().height});
    canvas.Draw(context);
    return context;
  }

  Runtime rt_;
};

}  // namespace engine::ui::testing
