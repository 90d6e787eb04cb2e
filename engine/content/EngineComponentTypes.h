#pragma once
// The engine's own components, records and enumerations, as content names
// them. Every object's pose (position, rotation, scale) is part of the
// template object itself, not a component.
//
//   SpriteRenderer  sprite, color, flipX, flipY, material, sortingLayer, sortingOrder
//   Camera          orthographic, fieldOfView, orthographicSize, nearClipPlane,
//                   farClipPlane, depth, cullingMask, clearFlags, clearColor, isMain
//   CameraTarget    texture (a RenderTexture asset)
//   BoxCollider     center, size, isTrigger
//   Animator        controller, speed, updateMode
//   ParticleEmitter settings (a ParticleSettings record), sortingLayer, sortingOrder
//   Canvas          renderMode, worldCamera, planeDistance, defaultFont, sortingLayer,
//                   sortingOrder
//   CanvasScaler    referenceResolution, matchWidthOrHeight
//   RectTransform   anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta
//   Image           color, raycastTarget, sprite, imageType, fillMethod, fillOrigin,
//                   fillClockwise, fillAmount, preserveAspect
//   Text            color, raycastTarget, text, fontSize, horizontalAlignment,
//                   verticalAlignment, wrap, richText, lineSpacing, font
//   Button          interactable, targetGraphic, pressedScale, pressedTint, disabledTint
//   CanvasGroup     alpha, interactable, blocksRaycasts
//   ScrollRect      content, viewport, horizontal, vertical, movement, elasticity,
//                   inertia, decelerationRate
//   RectMask, EventSystem (dragThreshold)
// and every component has "enabled" ("type" names the component, so the
// image's type is "imageType"). A label's "font" and a canvas's
// "defaultFont" name a Font asset by resource path ("Fonts/Display",
// FontAsset.h); a label without one uses its canvas's.
//
// Particle ranges (lifetime, startSpeed, startSize, startRotation,
// angularVelocity) are a number or [min, max]; sizeOverLife is a list of
// { time, value, inTangent, outTangent }, colorOverLife of { time, color }.
//
// Each table is declared in its own EngineComponentTypes<Type>.cpp
// (EngineComponentTypesParts.h says why).

namespace engine {

class ComponentRegistry;

void RegisterEngineComponentTypes(ComponentRegistry& types);

}  // namespace engine
