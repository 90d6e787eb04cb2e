#pragma once
// Fields that several engine component tables declare the same way: the
// sorting of everything the renderer draws, and the colour and ray-cast flag
// of every interface graphic. Used by the EngineComponentTypes*.cpp files.

#include "engine/content/ComponentRegistry.h"
#include "engine/render/Renderable.h"
#include "engine/ui/Graphic.h"

namespace engine::engine_types {

template <class T>
void AddSortingFields(FieldTable<T>& table) {
  table.Field("sortingLayer", &Renderable::sortingLayer, &Renderable::setSortingLayer)
      .Field("sortingOrder", &Renderable::sortingOrder, &Renderable::setSortingOrder);
}

template <class T>
void AddGraphicFields(FieldTable<T>& table) {
  table.Field("color", &ui::Graphic::color, &ui::Graphic::setColor, ColorCodec{})
      .Field("raycastTarget", &ui::Graphic::raycastTarget, &ui::Graphic::setRaycastTarget);
}

}  // namespace engine::engine_types
