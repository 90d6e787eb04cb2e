/*
 * Gives each piece of the book's tutorial a content field, driven by a table that pairs the field
 * name with its Piece value. One getter and one setter serve all the pieces.
 */
#include <utility>

#include "engine/content/ComponentRegistry.h"
#include "game/book/BookTutorial.h"
#include "game/content/SceneContentTypesParts.h"

namespace game::scene_types {

void RegisterBookTutorial(engine::ComponentRegistry& types) {
  using Piece = BookTutorial::Piece;
  static constexpr std::pair<const char*, Piece> PIECES[] = {
      {"swipeDemo", Piece::SwipeDemo}, {"dragDemo", Piece::DragDemo},
      {"holdText", Piece::HoldText},   {"dragText", Piece::DragText},
      {"swipeText", Piece::SwipeText},
  };
  auto& table = types.RegisterComponent<BookTutorial>("BookTutorial");
  for (const auto& [name, piece] : PIECES) {
    // Each pair of lambdas keeps its own copy of piece, so a new piece needs just a new row in the
    // table.
    table.Field(
        name, [piece](const BookTutorial& tutorial) { return tutorial.GetPiece(piece); },
        [piece](BookTutorial& tutorial, engine::GameObject* object) {
          tutorial.SetPiece(piece, object);
        });
  }
}

}  // namespace game::scene_types
