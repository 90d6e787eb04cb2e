#pragma once
// One outfit pack in the collection popup: its picture, background and
// title, the masks of a locked pack, and the chosen mark with its slot badge
// (1-3). Tapping a locked pack shows its hint; tapping an owned one chooses
// it or lets it go (the view keeps the choice).

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class CollectionDataSO;
class CollectionView;

class ItemCollection : public engine::Component {
 public:
  // --- Template fields ------------------------------------------------------------
  engine::Handle<engine::ui::Image> preview;
  engine::Handle<engine::ui::Image> bg;
  std::vector<engine::Handle<engine::GameObject>> mask;  // shown while locked
  engine::Handle<engine::ui::Text> textTitle;            // beside a StaticText
  engine::Handle<engine::GameObject> iconSelect;
  engine::Handle<engine::GameObject> bgPage;
  engine::Handle<engine::ui::Text> textPage;

  // --- Operations -----------------------------------------------------------------
  void InitItem(std::shared_ptr<const CollectionDataSO> data, CollectionView* view);
  const std::shared_ptr<const CollectionDataSO>& Data() const { return data_; }
  // Re-reads whether the pack is owned; the masks show exactly when not.
  void CheckUnlock();
  bool IsUnlocked() const { return isUnlocked_; }
  void SetMask(bool isLock);
  // The chosen mark and slot badge together.
  void SelectItem(bool isSelected);
  bool IsSelected() const { return isSelected_; }
  // The badge shows slot `index` + 1.
  void UpdatePage(int index);
  // The cell was tapped.
  void OnClickItem();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  std::shared_ptr<const CollectionDataSO> data_;
  engine::Handle<CollectionView> view_;
  bool isUnlocked_ = false;
  bool isSelected_ = false;
};

}  // namespace game
