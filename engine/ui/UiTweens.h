#pragma once
// Tween shortcuts for interface elements, on top of tween::To:
//
//   tween::Fade(popupGroup, 0.0f, 0.25f).OnComplete([&] { popup.SetActive(false); });
//   tween::FillAmount(timerRing, 0.0f, 10.0f).SetEase(Ease::Linear);
//   tween::AnchorPosY(panel, -400.0f, 0.35f).SetEase(Ease::OutBack);
//
// The target of each is the component it changes, so tween::Kill(component)
// stops them and they die with it. Fades write only the alpha and the
// per-axis moves only their axis, so they combine with other tweens of the
// same element; Color tweens all four channels.

#include <glm/glm.hpp>

#include "engine/tween/TweenRef.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace engine::tween {

// Alpha of an image's or a label's colour, or of a canvas group.
TweenRef Fade(ui::Graphic& graphic, float alpha, float duration);
TweenRef Fade(ui::CanvasGroup& group, float alpha, float duration);
TweenRef Color(ui::Graphic& graphic, const glm::vec4& color, float duration);
TweenRef FillAmount(ui::Image& image, float amount, float duration);

TweenRef AnchorPos(ui::RectTransform& rect, glm::vec2 position, float duration);
TweenRef AnchorPosX(ui::RectTransform& rect, float x, float duration);
TweenRef AnchorPosY(ui::RectTransform& rect, float y, float duration);
TweenRef SizeDelta(ui::RectTransform& rect, glm::vec2 size, float duration);

}  // namespace engine::tween
