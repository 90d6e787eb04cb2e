#pragma once
// The battle's screens as the game builds them: their prefabs from the
// cooked content (content/Prefabs/Battle), over a UI manager with the game's
// heads-up display, with a main camera for the camera canvases and a sound
// manager whose every cue is a short clip, so the tests can hear what plays.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/content/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/audio/SFXManager.h"
#include "game/core/ObjectsManager.h"
#include "game/core/SoundIndex.h"
#include "game/core/UserData.h"
#include "tests/game/ui/HudFixture.h"

namespace game::testing {

class BattleScreensFixture : public HudFixture {
 protected:
  BattleScreensFixture() {
    engine::GameObject& camera = rt.world().CreateObject("Main Camera");
    camera.transform().setPosition({0.0f, 0.0f, -65.0f});
    camera.AddComponent<engine::Camera>().setMain(true);

    engine::GameObject& sound = rt.world().CreateObject("Sound");
    sfx = &sound.AddComponent<SFXManager>();
    SFXManager::ClipList clips;
    const std::vector<int16_t> beep(4410, 1000);  // 0.1 s
    for (int i = 0; i < Configs::SOUND_INDEX_COUNT; ++i) {
      auto clip = rt.audio().CreateClip(beep, 1, 44100, "cue" + std::to_string(i));
      EXPECT_TRUE(clip) << "cue " << i;
      clips.push_back(clip.clip);
    }
    sfx->setListSound(std::move(clips));
    UserData::SetIsSound(true);
    objects = &rt.world()
                   .CreateObject("ObjectsManager")
                   .AddComponent<ObjectsManager>(ContentTemplates(*rt.resources()));
    Frames(1);
  }

  // A fresh copy of content/Prefabs/Battle/`name`, awake.
  engine::GameObject& Make(const std::string& name) {
    auto prefab = rt.resources()->Load<engine::Prefab>("Prefabs/Battle/" + name);
    EXPECT_TRUE(prefab) << prefab.ErrorText();
    engine::GameObject& made = rt.resources()->Instantiate(*prefab, rt.world());
    return made;
  }

  template <class T>
  T& Made(const std::string& name) {
    T* component = Make(name).template GetComponentInChildren<T>(true);
    EXPECT_NE(component, nullptr) << name;
    return *component;
  }

  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

  SFXManager* sfx = nullptr;
  ObjectsManager* objects = nullptr;
};

}  // namespace game::testing
