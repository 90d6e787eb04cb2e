/*
 * Turns a tap on a star into a lit row, a stored mark and a close, with the last star passing
 * through the store request first. Awake binds each button to its index, OnClickStars acts on that
 * index, and all paths out end in the inherited OnClickHide. The close button takes its own path,
 * which stores the current level instead of the mark.
 */
#include "game/ui/popups/RateView.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/scene/GameObject.h"
#include "game/core/UserData.h"
#include "game/core/Utils.h"
#include "game/ui/popups/BindButton.h"

namespace game {
namespace {

// Keeps one entry per handle, null where the handle yields no object, so positions still match
// star indices.
std::vector<engine::GameObject*> Objects(
    const std::vector<engine::Handle<engine::GameObject>>& handles) {
  std::vector<engine::GameObject*> objects;
  objects.reserve(handles.size());
  for (const auto& handle : handles) objects.push_back(handle.get());
  return objects;
}

std::vector<engine::Handle<engine::GameObject>> Handles(
    const std::vector<engine::GameObject*>& objects) {
  return {objects.begin(), objects.end()};
}

}  // namespace

std::vector<engine::GameObject*> RateView::stars() const {
  return Objects(stars_);
}

void RateView::SetStars(std::vector<engine::GameObject*> stars) {
  stars_ = Handles(stars);
}

std::vector<engine::GameObject*> RateView::starButtons() const {
  return Objects(starButtons_);
}

void RateView::SetStarButtons(std::vector<engine::GameObject*> buttons) {
  starButtons_ = Handles(buttons);
}

void RateView::Awake() {
  Popup::Awake();
  // This build is the phones' one: the Android layout is the one on screen.
  isAndroid_ = true;
  for (int i = 0; i < static_cast<int>(starButtons_.size()); ++i) {
    // The lambda copies i; a reference would dangle once the loop ends.
    BindButton(starButtons_[i].get(), this, [i](RateView& view) { view.OnClickStars(i); });
  }
}

void RateView::UpdateStars(int curStarIndex) {
  for (int i = 0; i < static_cast<int>(stars_.size()); ++i) {
    // With curStarIndex 2, stars 0, 1 and 2 are lit and 3 and 4 go dark; -1 would darken them all.
    if (engine::GameObject* star = stars_[i].get()) star->SetActive(curStarIndex >= i);
  }
}

void RateView::OnClickStars(int star) {
  if (!IsAllowClick()) return;
  UpdateStars(star);
  UserData::SetUniqueKey(RATED_KEY);
  // Indices start at 0, so the fifth star is 4. DirectStore closes the view itself, hence the
  // return.
  if (star == STAR_COUNT - 1) {
    Utils::Vibrate();
    DirectStore();
    return;
  }
  OnClickHide(false);
}

void RateView::OnClickClose() {
  if (!IsAllowClick()) return;
  UserData::SetLastRateLevel(UserData::CurrentLevel());
  OnClickHide(false);
}

std::string RateView::StoreLink() {
  return fmt::format("{}{}", STORE_LINK_PREFIX, PACKAGE_ID);
}

void RateView::DirectStore() {
  ++storeRequests_;
  // The desktop build has no store to hand the player to: it says where the
  // phone would go.
  spdlog::info("Rating: the store page {} would open here", StoreLink());
  OnClickHide(false);
}

}  // namespace game
