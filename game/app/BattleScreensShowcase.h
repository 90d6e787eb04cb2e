#pragma once
// The designers' look at the battle's screens (paperdoll
// --dev-battle-screens): once loading is done the battle scene is loaded
// and its screens play one battle's worth of moments on their own, without
// dolls: the theme draw and its reveal, the halves sliding in, a side taken,
// the judging header with four inspection cards and four marks flying to
// the totals, and the result panel of a win. A battle scene that runs its
// own battle is left to it.

#include <array>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/sequence/Routine.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

class BattleResultUI;
class BattleUI;
class BgSplit;
class ThemeRandomize;

class BattleScreensShowcase : public engine::Component {
 public:
  // The marks shown, board by board: player 9 and 10, opponent 8 and 7 (a win).
  static constexpr std::array<int, 4> MARKS{9, 10, 8, 7};

 protected:
  void Update() override;

 private:
  void Build();
  engine::GameObject* Place(const std::string& name);
  std::shared_ptr<engine::Sprite> Background(int theme) const;
  engine::Routine Play();

  bool asked_ = false;
  bool built_ = false;
  std::array<engine::Handle<BgSplit>, 2> halves_;
  engine::Handle<ThemeRandomize> draw_;
  engine::Handle<BattleUI> header_;
  engine::Handle<BattleResultUI> result_;
  std::array<int, 2> themes_{0, 0};
};

}  // namespace game
