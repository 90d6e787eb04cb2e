// The desktop backend's input side: window and finger positions to screen
// pixels, and SDL events to the one primary pointer.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/PointerEvents.h"
#include "engine/platform/PointerMapping.h"

namespace engine {
namespace {

// The geometry of a window of `window` points drawing `drawable` pixels, the
// game's 9:16 picture fitted into it.
WindowGeometry Fitted(glm::ivec2 window, glm::ivec2 drawable) {
  // The picture is fitted in drawable pixels, not window points. For 1000x900 the width is 900 * 9
  // / 16 = 506.25, taken as 507, which leaves the left edge at 246.
  return {window, drawable, FitPicture(drawable, {9, 16})};
}

TEST(PointerMappingTest, WindowPointsBecomePixelsOfTheGameFromItsBottomLeft) {
  struct Case {
    std::string name;
    glm::vec2 point;
    WindowGeometry geometry;
    glm::vec2 screen;
    bool inGame;
  };
  // A point is scaled from window points to pixels, moved by the picture's corner, then flipped so
  // y counts up from the bottom. On the high-density display (100, 200) doubles to (200, 400), and
  // 1920 - 400 gives y 1520. Points in a band are clamped to the nearest picture edge and marked
  // as not in the game: x 100 - 246 = -146 becomes 0. The last case has an empty picture
  // rectangle, which stands for the whole drawable.
  const std::vector<Case> cases = {
      {"top-left corner", {0, 0}, Fitted({540, 960}, {540, 960}), {0, 960}, true},
      {"last pixel", {539, 959}, Fitted({540, 960}, {540, 960}), {539, 1}, true},
      {"middle", {270, 480}, Fitted({540, 960}, {540, 960}), {270, 480}, true},
      {"high-density display", {100, 200}, Fitted({540, 960}, {1080, 1920}), {200, 1520}, true},
      // 1000x900: a 507x900 picture from x = 246.
      {"wide window, picture's left edge",
       {246, 0},
       Fitted({1000, 900}, {1000, 900}),
       {0, 900},
       true},
      {"wide window, middle", {500, 450}, Fitted({1000, 900}, {1000, 900}), {254, 450}, true},
      {"wide window, left band", {100, 450}, Fitted({1000, 900}, {1000, 900}), {0, 450}, false},
      {"wide window, right band", {753, 300}, Fitted({1000, 900}, {1000, 900}), {507, 600}, false},
      // 450x950: a 450x800 picture from y = 75.
      {"tall window, picture's top", {225, 75}, Fitted({450, 950}, {450, 950}), {225, 800}, true},
      {"tall window, top band", {225, 20}, Fitted({450, 950}, {450, 950}), {225, 800}, false},
      {"tall window, bottom band", {10, 900}, Fitted({450, 950}, {450, 950}), {10, 0}, false},
      // A 1366x768 monitor in fullscreen: 432x768 from x = 467.
      {"fullscreen laptop", {683, 384}, Fitted({1366, 768}, {1366, 768}), {216, 384}, true},
      {"no picture shape", {300, 100}, {{600, 960}, {600, 960}, {}}, {300, 860}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenPoint at = WindowPointToScreen(c.point, c.geometry);
    EXPECT_EQ(at.position, c.screen);
    EXPECT_EQ(at.inGame, c.inGame);
  }
}

TEST(PointerMappingTest, FingersLandInTheGameOrInABand) {
  const WindowGeometry phone = Fitted({540, 960}, {1080, 1920});
  // Finger positions are fractions of the window counted from its top left: 0.25 * 1080 = 270, and
  // 1920 - 0.25 * 1920 = 1440.
  EXPECT_EQ(FingerToScreen({0.25f, 0.25f}, phone).position, glm::vec2(270, 1440));
  EXPECT_EQ(FingerToScreen({1, 1}, phone).position, glm::vec2(1080, 0));
  const WindowGeometry wide = Fitted({1000, 900}, {1000, 900});
  const ScreenPoint middle = FingerToScreen({0.5f, 0.5f}, wide);
  EXPECT_TRUE(middle.inGame);
  EXPECT_EQ(middle.position, glm::vec2(254, 450));
  const ScreenPoint band = FingerToScreen({0.9f, 0.5f}, wide);
  EXPECT_FALSE(band.inGame);
  // 0.9 of 1000 is pixel 900, or 654 from the picture's left edge, so x is held at its width of
  // 507.
  EXPECT_EQ(band.position, glm::vec2(507, 450));
}

// Tests build SDL events by hand and pass them to Send, then call BeginFrame and read the pointer
// from input_. No window or real device takes part.
class PointerEventsTest : public testing::Test {
 protected:
  // Uses geometry_ as it is at the moment of the call, so a test can replace it first to try
  // another window.
  WindowRequest Send(const SDL_Event& event) { return pointer_.Handle(event, geometry_); }

  static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0,
                               Uint8 button = SDL_BUTTON_LEFT) {
    // The event is zeroed first so that fields a test does not set hold no stray values.
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  static SDL_Event MouseMove(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  // As in SDL, x and y are fractions from 0 to 1, unlike the window points of mouse events.
  static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  static SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
  }
  static SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
  }

  // Must be declared before pointer_, which is built from it, since members are constructed in
  // order of declaration.
  Input input_;
  PointerEvents pointer_{input_};
  // A half-size window on a double-density display: 2 pixels per point.
  WindowGeometry geometry_ = Fitted({540, 960}, {1080, 1920});
};

TEST_F(PointerEventsTest, MouseDragPressesMovesAndReleasesInScreenPixels) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 900));
  input_.BeginFrame();
  EXPECT_TRUE(input_.GetMouseButtonDown());
  // (100, 900) in points is pixel (200, 1800), and 1920 - 1800 gives y 120. The later positions
  // follow the same sum.
  EXPECT_EQ(input_.mousePosition(), glm::vec2(200, 120));
  Send(MouseMove(110, 890));
  input_.BeginFrame();
  EXPECT_TRUE(input_.GetMouseButton());
  EXPECT_EQ(input_.mousePosition(), glm::vec2(220, 140));
  Send(MouseButton(SDL_MOUSEBUTTONUP, 120, 880));
  input_.BeginFrame();
  EXPECT_TRUE(input_.GetMouseButtonUp());
  EXPECT_EQ(input_.mousePosition(), glm::vec2(240, 160));
}

TEST_F(PointerEventsTest, TouchDrivesThePointerAndItsMouseEchoIsIgnored) {
  Send(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  // SDL can turn touches into mouse events as well, marked with SDL_TOUCH_MOUSEID. Acting on both
  // would count each touch twice.
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_TOUCH_MOUSEID));
  input_.BeginFrame();
  EXPECT_TRUE(input_.GetMouseButtonDown());
  EXPECT_EQ(input_.mousePosition(), glm::vec2(540, 960));
  Send(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.75f));
  // If this echo were followed, the pointer would jump to the top-left corner, (0, 1920).
  Send(MouseMove(0, 0, SDL_TOUCH_MOUSEID));
  input_.BeginFrame();
  EXPECT_EQ(input_.mousePosition(), glm::vec2(270, 480));
  Send(Finger(SDL_FINGERUP, 7, 0.25f, 0.75f));
  Send(MouseButton(SDL_MOUSEBUTTONUP, 0, 0, SDL_TOUCH_MOUSEID));
  input_.BeginFrame();
  EXPECT_TRUE(input_.GetMouseButtonUp());
  // One more frame with no new events: the release must last a single frame and not be repeated by
  // the echo.
  input_.BeginFrame();
  EXPECT_FALSE(input_.GetMouseButton());
  EXPECT_FALSE(input_.GetMouseButtonUp()) << "one release, not two";
}

TEST_F(PointerEventsTest, SecondFingerAndOtherButtonsAreIgnored) {
  Send(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
  // The first finger down owns the pointer until it lifts. Others are told apart by their id, so
  // finger 2 neither moves nor releases it.
  Send(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f));
  Send(Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f));
  Send(Finger(SDL_FINGERUP, 2, 0.8f, 0.8f));
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
  input_.BeginFrame();
  EXPECT_TRUE(input_.GetMouseButtonDown());
  input_.BeginFrame();
  EXPECT_TRUE(input_.GetMouseButton()) << "the first finger is still down";
  // Still the first finger's place: 0.1 * 1080 = 108 and 1920 - 192 = 1728. The right button's
  // press at (10, 10) has not moved it either.
  EXPECT_EQ(input_.mousePosition(), glm::vec2(108, 1728));
}

TEST_F(PointerEventsTest, PressesInABandAreOutsideTheGame) {
  // 1000x900: the game's 507x900 picture lies from x = 246 to 753.
  geometry_ = Fitted({1000, 900}, {1000, 900});
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 450));
  Send(MouseMove(120, 450));
  Send(MouseButton(SDL_MOUSEBUTTONUP, 120, 450));
  // 0.95 of 1000 is pixel 950, in the right band.
  Send(Finger(SDL_FINGERDOWN, 3, 0.95f, 0.5f));
  Send(Finger(SDL_FINGERUP, 3, 0.95f, 0.5f));
  // Several frames are run so that a press or release held over to a later frame would be noticed
  // too.
  for (int frame = 0; frame < 3; ++frame) {
    input_.BeginFrame();
    EXPECT_FALSE(input_.GetMouseButtonDown() || input_.GetMouseButton() ||
                 input_.GetMouseButtonUp())
        << "frame " << frame;
  }
  EXPECT_FALSE(pointer_.pressed());
  EXPECT_EQ(input_.mousePosition(), glm::vec2(0)) << "hovering over a band moves nothing";

  // A drag that starts in the game and leaves it stays at the game's edge.
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 500, 450));
  input_.BeginFrame();
  EXPECT_TRUE(input_.GetMouseButtonDown());
  EXPECT_EQ(input_.mousePosition(), glm::vec2(254, 450));
  Send(MouseMove(900, 100));
  input_.BeginFrame();
  // x is 900 - 246 = 654, held at 507, while y is inside the picture and moves freely: 900 - 100 =
  // 800.
  EXPECT_EQ(input_.mousePosition(), glm::vec2(507, 800));
  // Let go in the left band, the drag must still end, or the button would stay down for the game.
  // x is held at 0, and y is 900 - 890 = 10.
  Send(MouseButton(SDL_MOUSEBUTTONUP, 20, 890));
  input_.BeginFrame();
  EXPECT_TRUE(input_.GetMouseButtonUp());
  EXPECT_EQ(input_.mousePosition(), glm::vec2(0, 10));
}

TEST_F(PointerEventsTest, LosingFocusEndsAPress) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 50));
  input_.BeginFrame();
  // With the focus gone the button's release may never reach the window, so losing focus counts as
  // the release.
  Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
  input_.BeginFrame();
  EXPECT_TRUE(input_.GetMouseButtonUp());
  EXPECT_FALSE(pointer_.pressed());
  // A button release that arrives later is not a second one.
  Send(MouseButton(SDL_MOUSEBUTTONUP, 50, 50));
  input_.BeginFrame();
  EXPECT_FALSE(input_.GetMouseButtonUp());
}

TEST_F(PointerEventsTest, WindowRequests) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(Send(quit), WindowRequest::Quit);
  EXPECT_EQ(Send(Window(SDL_WINDOWEVENT_CLOSE)), WindowRequest::Quit);
  EXPECT_EQ(Send(Window(SDL_WINDOWEVENT_SIZE_CHANGED)), WindowRequest::Resized);
  EXPECT_EQ(Send(Key(SDLK_F11)), WindowRequest::ToggleFullscreen);
  // SDL repeats key-down events while a key is held. Acting on them would flip fullscreen back and
  // forth.
  EXPECT_EQ(Send(Key(SDLK_F11, 1)), WindowRequest::None) << "held key repeats";
  EXPECT_EQ(Send(Key(SDLK_a)), WindowRequest::None);
  // Pointer events are handled inside and ask nothing of the window.
  EXPECT_EQ(Send(MouseMove(1, 1)), WindowRequest::None);
}

}  // namespace
}  // namespace engine
