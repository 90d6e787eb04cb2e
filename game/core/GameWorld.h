#pragma once
// The world the game plays in. The program names it once, when it has made
// the engine (tests name the world of each engine they make), and the game's
// one-instance managers and static helpers (the player data, the utilities,
// the sound cues) reach the engine's parts through it: its clock, screen,
// input, store, device, sound, content and scene loader.
//
//   engine::Runtime runtime(options);
//   game::GameWorld gameWorld(runtime.world());
//
// A name lasts while its GameWorld lives; the world named before comes back
// when it goes, so a test can set a second game up inside a first. Components
// need none of this: they reach their own world through world().

namespace engine {
class World;
}  // namespace engine

namespace game {

class GameWorld {
 public:
  explicit GameWorld(engine::World& world);
  ~GameWorld();
  GameWorld(const GameWorld&) = delete;
  GameWorld& operator=(const GameWorld&) = delete;

  // The named world; null when none is (before the game is set up, or while
  // the engine tears down after the name has gone).
  static engine::World* Find();
  // The named world. Asking with none named is a set-up mistake: it is
  // logged and the program stops.
  static engine::World& Get();

 private:
  engine::World& world_;
  GameWorld* previous_ = nullptr;
};

}  // namespace game
