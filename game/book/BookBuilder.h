#pragma once
// Builds the fashion book from its art, the way a scene template would (and
// can be swapped for one later):
//
//   FashionBook (BookController)           hidden below the screen
//   ├── Spread                             the open book
//   ├── PageLeft, PageRight                page anchors (a set goes under each)
//   │   ├── Paper                          the page background
//   │   └── Still                          a page's picture, while its set is away
//   ├── Contents                           where the sets park, off to the side
//   ├── PageTurner (FlipMechanic)          the turning sheet (BuildTurningSheet)
//   ├── NameTagLeft, NameTagRight          ribbons with the pages' titles
//   ├── HoldText, DragText, SwipeText      the tutorial's captions
//   ├── TutDrag, TutSwipe                  the tutorial's demonstrations
//   ├── ReturnHint (ReturnHint)            how to get back a garment the hand keeps
//   │   ├── Glow
//   │   └── ReturnText
//   └── Interface (screen canvas)
//       └── NextButton                     its first child, the glow, shows
//           ├── Glow                       while it can be pressed
//           └── Face
//
// Positions are in the book's space; its origin is the spread's centre.

#include <glm/glm.hpp>
#include <string_view>

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace game {

class BookController;
class FlipMechanic;
class HandController;
class TutorialHand;
struct BookArt;

class BookBuilder {
 public:
  BookBuilder() = delete;

  // The spread is shown at the phone's density; its pages are 508 x 740
  // pixels of it, either side of the spine, 10 pixels above its centre.
  static constexpr float SPREAD_PIXELS_PER_UNIT = 32.0f;
  static constexpr glm::vec2 RIGHT_PAGE_CENTRE{508.0f / 2.0f / SPREAD_PIXELS_PER_UNIT,
                                               10.0f / SPREAD_PIXELS_PER_UNIT};
  static constexpr glm::vec2 SPINE{0.0f, RIGHT_PAGE_CENTRE.y};
  // A page picture (17.33 units wide) shrunk to fit the spread's page.
  static constexpr float PAGE_SCALE = (508.0f / SPREAD_PIXELS_PER_UNIT) / (1248.0f / 72.0f);
  // How much of its true depth the turning sheet's lift keeps.
  static constexpr float SHEET_LIFT = 0.45f;
  // Parked sets sit far to the side, out of every view of the book.
  static constexpr glm::vec3 CONTENTS_POSITION{150.0f, 0.0f, 0.0f};
  static constexpr glm::vec2 RIGHT_NAME_TAG{RIGHT_PAGE_CENTRE.x, 13.4f};
  static constexpr glm::vec3 CAPTION_POSITION{0.0f, -15.6f, 0.0f};
  // Above the name tags, pointing up at the doll.
  static constexpr glm::vec3 DRAG_DEMO_POSITION{4.5f, 20.5f, 0.0f};
  // Moved onto the swipe lesson's path when the lesson starts; drawn small
  // enough to fit between two rows of garments.
  static constexpr glm::vec3 SWIPE_DEMO_POSITION{-0.5f, 7.6f, 0.0f};
  static constexpr float SWIPE_DEMO_SCALE = 0.55f;
  // The Next button on the 1080 x 1920 interface canvas: its centre, from
  // the bottom-right corner.
  static constexpr glm::vec2 NEXT_BUTTON_POSITION{-175.0f, 1230.0f};

  // Sorting orders, bottom to top (garments on the pages lie in between).
  static constexpr int SPREAD_ORDER = -150;
  // Under the set's own paper, for a page without a set.
  static constexpr int PAPER_ORDER = -120;
  static constexpr int STILL_ORDER = -110;
  static constexpr int GLOW_ORDER = 150;
  static constexpr int NAME_TAG_ORDER = 200;
  static constexpr int CAPTION_ORDER = 210;
  static constexpr int DEMO_ORDER = 220;
  static constexpr int SHEET_ORDER = 300;

  // The captions' texts are in BookTextIds.h.

  // The whole book, hidden at its resting place below the screen. The main
  // camera must exist already (the book takes it on creation).
  static BookController& Build(engine::World& world, const BookArt& art, HandController* hand,
                               TutorialHand* tutorialHand);
  // The turning sheet over a spread whose spine is at `spine` in `parent`'s
  // space, for pages of `pageScale`. The diary uses it too.
  static FlipMechanic& BuildTurningSheet(engine::World& world, engine::Transform& parent,
                                         const BookArt& art, const glm::vec2& spine,
                                         float pageScale);
};

}  // namespace game
