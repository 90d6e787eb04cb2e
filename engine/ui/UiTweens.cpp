/*
 * Makes tweens for interface components by giving To the component as target, a getter, a setter,
 * the end value and the duration. The getter and setter hold the component by reference, so they
 * may run only while it lives; passing it as the target is what ties the tween to it.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {

TweenRef Fade(ui::Graphic& graphic, float alpha, float duration) {
  return To(
      graphic, [&graphic] { return graphic.alpha(); }, [&graphic](float a) { graphic.setAlpha(a); },
      alpha, duration);
}

TweenRef Fade(ui::CanvasGroup& group, float alpha, float duration) {
  return To(
      group, [&group] { return group.alpha(); }, [&group](float a) { group.setAlpha(a); }, alpha,
      duration);
}

// The setter writes alpha along with the RGB, so a Fade running on the same graphic would compete
// with it for that channel.
TweenRef Color(ui::Graphic& graphic, const glm::vec4& color, float duration) {
  return To(
      graphic, [&graphic] { return graphic.color(); },
      [&graphic](const glm::vec4& c) { graphic.setColor(c); }, color, duration);
}

TweenRef FillAmount(ui::Image& image, float amount, float duration) {
  return To(
      image, [&image] { return image.fillAmount(); }, [&image](float a) { image.setFillAmount(a); },
      amount, duration);
}

TweenRef AnchorPos(ui::RectTransform& rect, glm::vec2 position, float duration) {
  return To(
      rect, [&rect] { return rect.anchoredPosition(); },
      [&rect](const glm::vec2& p) { rect.setAnchoredPosition(p); }, position, duration);
}

TweenRef AnchorPosX(ui::RectTransform& rect, float x, float duration) {
  return To(
      rect, [&rect] { return rect.anchoredPosition().x; },
      [&rect](float value) {
        // The y is read afresh at each step, not captured at the start, so an AnchorPosY running
        // alongside keeps its progress: with y now at 30, a step to x = 12 writes {12, 30}.
        rect.setAnchoredPosition({value, rect.anchoredPosition().y});
      },
      x, duration);
}

TweenRef AnchorPosY(ui::RectTransform& rect, float y, float duration) {
  return To(
      rect, [&rect] { return rect.anchoredPosition().y; },
      [&rect](float value) {
        rect.setAnchoredPosition({rect.anchoredPosition().x, value});
      },
      y, duration);
}

TweenRef SizeDelta(ui::RectTransform& rect, glm::vec2 size, float duration) {
  return To(
      rect, [&rect] { return rect.sizeDelta(); },
      [&rect](const glm::vec2& s) { rect.setSizeDelta(s); }, size, duration);
}

}  // namespace engine::tween
