/*
 * Describes the fields of BookController to the component registry. Single parts such as the
 * contents, the flip mechanic and the next button get one field each, while the parts that exist
 * once per side are added in a loop that builds their names from "Left" and "Right". A last step,
 * run on the book after its fields, has it take its own materials for the stills.
 */
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/book/BookController.h"
#include "game/book/BookTutorial.h"
#include "game/book/FlipMechanic.h"
#include "game/book/ReturnHint.h"
#include "game/book/WorldLabel.h"
#include "game/content/SceneContentTypesParts.h"

namespace game::scene_types {

void RegisterBookController(engine::ComponentRegistry& types) {
  // Held by reference so that the later calls add to the registered table itself and not to a
  // copy.
  auto& table = types.RegisterComponent<BookController>("BookController");
  table.Field(
      "contents", [](const BookController& book) { return book.Contents(); },
      [](BookController& book, engine::Transform* contents) { book.SetContents(contents); });
  table.Field(
      "flipMechanic", [](const BookController& book) { return book.GetFlipMechanic(); },
      [](BookController& book, FlipMechanic* flip) { book.SetFlipMechanic(flip); });
  // The two sides, left then right.
  static constexpr const char* SIDES[] = {"Left", "Right"};
  // The index is what the book's accessors take, so the order of SIDES fixes the meaning: side 0
  // gives "pageLeft", "stillLeft", "nameTagLeft" and "titleLeft", and side 1 the same with
  // "Right". Swapping the names would swap the pages of existing content.
  for (int side = 0; side < 2; ++side) {
    const std::string name = SIDES[side];
    // The lambdas capture side by value because they are called after the loop has ended.
    table.Field(
        "page" + name, [side](const BookController& book) { return book.PageParent(side); },
        [side](BookController& book, engine::Transform* anchor) {
          book.SetPageParent(side, anchor);
        });
    table.Field(
        "still" + name, [side](const BookController& book) { return book.PageStill(side); },
        [side](BookController& book, engine::SpriteRenderer* still) {
          book.SetPageStill(side, still);
        });
    table.Field(
        "nameTag" + name, [side](const BookController& book) { return book.NameTag(side); },
        [side](BookController& book, engine::Transform* tag) { book.SetNameTag(side, tag); });
    table.Field(
        "title" + name, [side](const BookController& book) { return book.NameTagTitle(side); },
        [side](BookController& book, WorldLabel* title) { book.SetNameTagText(side, title); });
  }
  table.Field(
      "nextButton", [](const BookController& book) { return book.NextButton(); },
      [](BookController& book, engine::ui::Button* button) { book.SetNextButton(button); });
  table.Field(
      "returnHint", [](const BookController& book) { return book.GetReturnHint(); },
      [](BookController& book, ReturnHint* hint) { book.SetReturnHint(hint); });
  table.Field(
      "tutorial", [](const BookController& book) { return book.Tutorial(); },
      [](BookController& book, BookTutorial* tutorial) { book.SetTutorial(tutorial); });
  // Has to wait for the fields, since the stills reach the book through "stillLeft" and
  // "stillRight".
  table.OnFieldsSet([](BookController& book, engine::AssetSource&) { book.OwnStillMaterials(); });
}

}  // namespace game::scene_types
