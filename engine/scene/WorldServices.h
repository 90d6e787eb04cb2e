#pragma once
// The parts of the running engine that the objects of a world use: its
// clock, wall clock, screen, tweens, input, random source, store, device bridge, sound,
// renderer, content and scene loader. Whoever makes the world (the runtime)
// fills it in and keeps it up to date; a part left null is one the run does
// not have (a world made on its own, a run that draws nothing).

#include <filesystem>

namespace engine {

struct Time;
class WallClock;
struct Screen;
class TweenManager;
class Input;
class Random;
class KeyValueStore;
class DeviceServices;
class AudioSystem;
class RenderSystem;
class Resources;
class SceneManager;

struct WorldServices {
  Time* time = nullptr;
  WallClock* wallClock = nullptr;
  Screen* screen = nullptr;
  TweenManager* tweens = nullptr;
  Input* input = nullptr;
  Random* random = nullptr;
  KeyValueStore* store = nullptr;
  DeviceServices* device = nullptr;
  AudioSystem* audio = nullptr;
  RenderSystem* render = nullptr;
  Resources* resources = nullptr;
  SceneManager* scenes = nullptr;
  // Where the store and save files live; empty when they are kept in memory.
  std::filesystem::path dataFolder;
};

}  // namespace engine
