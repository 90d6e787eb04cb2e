#pragma once
// What the heads-up display's collection button opens: the collection
// popup, unless the lost-connection view or another popup is up (then the
// request is dropped, not queued).

#include <string_view>

namespace game {

class CollectionView;
class UIManager;

namespace collection {

inline constexpr std::string_view VIEW_PATH = "Views/CollectionView";

void ShowCollectionView();
// The collection popup once it has been made; null before.
CollectionView* FindCollectionView(UIManager& ui);

}  // namespace collection
}  // namespace game
