#pragma once
// A running world with a small interface-text table and three font slots
// of different faces as content, and a device whose languages the test
// sets, for the localization manager and the components that follow it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/DeviceServices.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "game/content/GameContentTypes.h"
#include "game/core/GameWorld.h"
#include "game/localization/LanguageEvent.h"
#include "game/localization/Localization.h"
#include "tests/engine/storage/TempFolder.h"

namespace game {

// A device set to the languages a test gives.
class LanguageDevice : public engine::DeviceServices {
 public:
  explicit LanguageDevice(std::vector<std::string>& languages) : languages_(languages) {}
  std::vector<std::string> PreferredLanguages() const override { return languages_; }

 private:
  std::vector<std::string>& languages_;
};

class LocalizationFixture : public ::testing::Test {
 protected:
  LocalizationFixture() {
    Write("Fonts/Cyrillic.json", R"({ "type": "Font", "family": "Noto Sans" })");
    Write("Fonts/Portuguese.json", R"({ "type": "Font", "family": "DejaVu Sans" })");
    Write("Fonts/Others.json", R"({ "type": "Font", "family": "Comfortaa" })");
    Write("Localization/FontSlots.json", R"({ "type": "FontSlots",
        "slots": ["Fonts/Cyrillic", "Fonts/Portuguese", "Fonts/Others"] })");
    Write("Localization/LocalizeData.json", R"({ "type": "LanguageList", "languageData": [
        { "textId": 0, "stringData": ["Settings", "Cài đặt", "Настройки", "Configurações", "Pengaturan"] },
        { "textId": 1, "stringData": ["Retry", "Thử lại", "Повторить", "Tentar de novo", "Coba lagi"] }
      ] })");
    auto resources = std::make_unique<engine::Resources>(
        engine::ResourcesOptions{.contentRoot = folder.path(), .audio = &rt.audio()});
    RegisterGameContentTypes(resources->types());
    rt.SetResources(std::move(resources));
    rt.SetDevice(std::make_unique<LanguageDevice>(deviceLanguages));
  }

  void Write(const std::string& file, std::string_view text) const {
    const std::filesystem::path path = folder / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  // The managers of the start-up object, as the game wakes them.
  Localization& Start() {
    managers = &world.CreateObject("GameManager");
    managers->AddComponent<LanguageEvent>();
    return managers->AddComponent<Localization>();
  }

  // A start after the player left: the managers go and come back.
  Localization& Restart() {
    world.DestroyImmediate(*managers);
    return Start();
  }

  TempFolder folder;
  std::vector<std::string> deviceLanguages;
  engine::Runtime rt;
  game::GameWorld gameWorld{rt.world()};
  engine::World& world = rt.world();
  engine::GameObject* managers = nullptr;
};

}  // namespace game
