#pragma once
// The fields every view template sets on its Popup part, for the tables of
// Popup and of each view that derives from it.

#include "engine/content/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/popups/Popup.h"

namespace game::popup_types {

template <class T>
void AddPopupFields(engine::FieldTable<T>& table) {
  table.Field("mask", &Popup::mask, &Popup::SetMask)
      .Field("panel", &Popup::Panel, &Popup::SetPanel)
      .Field("targetAlpha", &Popup::targetAlpha, &Popup::SetTargetAlpha)
      .Field("targetScale", &Popup::targetScale, &Popup::SetTargetScale)
      .Field("isPause", &Popup::isPause, &Popup::SetIsPause)
      .Field("btnClose", &Popup::btnClose, &Popup::SetBtnClose)
      .Field("isSetting", &Popup::IsSetting, &Popup::SetIsSetting);
}

}  // namespace game::popup_types
