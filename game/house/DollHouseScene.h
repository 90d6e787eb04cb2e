#pragma once
// The furnishing panel: it slides up from below while a room is open, with
// one tab per catalogue of the room, a strip of the chosen catalogue's items
// for that room, a done button and a button that puts the newest doll photo
// in the room (shown once there is a photo). Tabs and cells are reused from
// room to room; cells are made from the template cell as needed and never
// destroyed.

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/sequence/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/house/ItemPreview.h"
#include "game/house/TabItem.h"
#include "game/ui/panels/Scene.h"

namespace game {

class CatalogSO;
class ItemDollHouseSO;
class ItemPreview;
class TabItem;

class DollHouseScene : public Scene {
 public:
  // The panel rests this far below its shown place, and slides in this long.
  static constexpr float HIDDEN_Y = -800.0f;
  // Shown, it stands above the advertisement banner's strip at the bottom.
  static constexpr float SHOWN_Y = 150.0f;
  static constexpr float SLIDE_IN_SECONDS = 1.0f;
  // The room caption comes back this long after done.
  static constexpr float CAPTION_DELAY_SECONDS = 0.5f;
  // Cells stand in a row, CELL_STEP apart, the first CELL_FIRST_X from the
  // strip's left edge.
  static constexpr float CELL_STEP = 275.0f;
  static constexpr float CELL_FIRST_X = 145.0f;

  // --- Template fields --------------------------------------------------------------
  engine::ui::RectTransform* panel() const { return panel_.get(); }
  void SetPanel(engine::ui::RectTransform* panel) { panel_ = panel; }
  engine::Transform* previewContent() const {
    engine::GameObject* content = previewContent_.get();
    return content ? &content->transform() : nullptr;
  }
  void SetPreviewContent(engine::Transform* content) {
    previewContent_ = content ? &content->gameObject() : nullptr;
  }
  ItemPreview* templateItemPreview() const { return template_.get(); }
  void SetTemplateItemPreview(ItemPreview* cell) { template_ = cell; }
  std::vector<TabItem*> ListTab() const;
  void SetListTab(const std::vector<TabItem*>& tabs);
  engine::ui::Button* btnPutDoll() const { return btnPutDoll_.get(); }
  void SetBtnPutDoll(engine::ui::Button* button) { btnPutDoll_ = button; }
  engine::ui::Button* btnDone() const { return btnDone_.get(); }
  void SetBtnDone(engine::ui::Button* button) { btnDone_ = button; }

  // --- State ---------------------------------------------------------------------------
  TabItem* SelectedTab() const { return selectedTab_.get(); }
  void ClearSelectedTab();
  const std::vector<std::shared_ptr<const ItemDollHouseSO>>& ListItemData() const {
    return itemData_;
  }
  std::vector<ItemPreview*> ListPreview() const;
  ItemPreview* SelectedPreview() const { return selectedPreview_.get(); }
  bool IsOpen() const { return isOpen_; }

  // --- Operations ----------------------------------------------------------------------
  void InitData(const std::vector<std::shared_ptr<const CatalogSO>>& list);
  void SetDataTab(const std::vector<std::shared_ptr<const CatalogSO>>& list);
  void OnSelectCatalog(TabItem& tab);
  void UpdatePreviewContent(const CatalogSO& catalog);
  void AddPreviewContent(std::shared_ptr<const ItemDollHouseSO> data, int index, bool isSelected);
  void SelectPreview(ItemPreview& preview);
  void OnClickDone();
  void OnClickPutDoll();
  void SetActivePutDoll(bool isActive);
  void CancelCaptionReveal();

 protected:
  void Awake() override;

 private:
  engine::Routine RevealCaption();

  engine::Handle<engine::ui::RectTransform> panel_;
  engine::Handle<engine::GameObject> previewContent_;
  engine::Handle<ItemPreview> template_;
  std::vector<engine::Handle<TabItem>> tabs_;
  engine::Handle<engine::ui::Button> btnPutDoll_;
  engine::Handle<engine::ui::Button> btnDone_;
  std::vector<std::shared_ptr<const CatalogSO>> catalogs_;
  std::vector<engine::Handle<ItemPreview>> previews_;
  std::vector<std::shared_ptr<const ItemDollHouseSO>> itemData_;
  engine::Handle<TabItem> selectedTab_;
  engine::Handle<ItemPreview> selectedPreview_;
  engine::RoutineHandle enableClickRoom_;
  bool isOpen_ = false;
};

}  // namespace game
