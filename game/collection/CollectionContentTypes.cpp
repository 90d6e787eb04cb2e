/*
 * Tells the component registry which field names in content fill which members of the pack cell
 * and the collection popup, after registering the pack data assets they show. The strings are the
 * names content uses, so renaming one breaks content written with the old name.
 */
#include "game/collection/CollectionContentTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/CollectionDataSO.h"
#include "game/collection/CollectionView.h"
#include "game/collection/ItemCollection.h"
#include "game/ui/popups/PopupFields.h"

namespace game {

void RegisterCollectionContentTypes(engine::ComponentRegistry& types) {
  RegisterCollectionDataTypes(types);
  types.RegisterComponent<ItemCollection>("ItemCollection")
      .Field("preview", &ItemCollection::preview)
      .Field("bg", &ItemCollection::bg)
      .Field("mask", &ItemCollection::mask)
      .Field("textTitle", &ItemCollection::textTitle)
      .Field("iconSelect", &ItemCollection::iconSelect)
      .Field("bgPage", &ItemCollection::bgPage)
      .Field("textPage", &ItemCollection::textPage);
  auto& view = types.RegisterComponent<CollectionView>("CollectionView");
  // Adds the popup fields to the same registration as the view's own, which is why it is held by
  // reference.
  popup_types::AddPopupFields(view);
  view.Field("content", &CollectionView::content)
      .Field("tempItem", &CollectionView::tempItem)
      .Field("columns", &CollectionView::columns)
      .Field("columnStep", &CollectionView::columnStep)
      .Field("rowStep", &CollectionView::rowStep);
}

}  // namespace game
