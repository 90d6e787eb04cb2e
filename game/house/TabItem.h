#pragma once
// One catalogue tab of the furnishing panel: the catalogue's picture and a
// mark while it is the chosen tab.

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

class CatalogSO;

class TabItem : public engine::Component {
 public:
  engine::ui::Image* icon() const { return icon_.get(); }
  void SetIcon(engine::ui::Image* image) { icon_ = image; }
  engine::GameObject* selectedMark() const { return selectedMark_.get(); }
  void SetSelectedMark(engine::GameObject* mark) { selectedMark_ = mark; }
  engine::ui::Button* button() const { return button_.get(); }
  void SetButton(engine::ui::Button* button) { button_ = button; }

  const CatalogSO* Catalog() const { return catalog_; }
  // Shows `catalog` (null hides the tab) with its mark cleared.
  void InitTab(const CatalogSO* catalog);
  void SetSelected(bool isSelected);
  // The tab was chosen: the room highlights the catalogue's piece, then the
  // panel shows the catalogue's items.
  void OnClickTab();

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::ui::Image> icon_;
  engine::Handle<engine::GameObject> selectedMark_;
  engine::Handle<engine::ui::Button> button_;
  const CatalogSO* catalog_ = nullptr;
};

}  // namespace game
