/*
 * Builds the loading, main and battle scenes in code, object by object. The main and battle scenes
 * share BuildMainCamera, while the loading scene makes the managers' object that stays through
 * scene changes. The order of creation matters, because later pieces use earlier ones: the level,
 * for instance, is built around a camera that must already exist.
 */
#include "game/app/SceneBuilders.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "game/app/Backdrop.h"
#include "game/core/GameManager.h"
#include "game/core/Loading.h"
#include "game/core/ObjectsManager.h"
#include "game/core/Palette.h"
#include "game/core/UserData.h"
#include "game/hand/HandSkin.h"
#include "game/level/LevelBuilder.h"
#include "game/services/ServiceHub.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

constexpr float kPhoneAspect = 9.0f / 16.0f;
constexpr float kFieldOfView = 50.0f;
constexpr float kTallFieldOfView = 60.0f;

}  // namespace

float MainCameraFieldOfView(float aspect) {
  // Strictly below 9:16 counts as tall: 1080x2400 (0.45) gives 60 degrees, while 1080x1920
  // (0.5625) still gives 50.
  return aspect < kPhoneAspect ? kTallFieldOfView : kFieldOfView;
}

engine::Camera& BuildMainCamera(engine::World& world) {
  engine::GameObject& object = world.CreateObject("Main Camera");
  object.transform().setPosition({0.0f, 0.0f, Configs::CAM_Z});
  engine::Camera& camera = object.AddComponent<engine::Camera>();
  camera.setMain(true);
  camera.setFieldOfView(MainCameraFieldOfView(engine::Runtime::Current().screen().aspect()));
  camera.setClearColor(palette::kPaper);
  return camera;
}

void BuildLoadingScene(engine::World& world, const std::filesystem::path& contentFolder) {
  // The long-lived object: it carries the application managers for the whole
  // run. The services come first, so every manager finds them.
  engine::GameObject& managers = world.CreateObject("GameManager");
  // Loading a scene would otherwise clear this object away; the loading screen and the event
  // system hang under it to stay with it.
  world.DontDestroyOnLoad(managers);
  managers.AddComponent<ServiceHub>();
  managers.AddComponent<UserData>();
  managers.AddComponent<UIManager>();
  engine::GameObject& loading = world.CreateObject("Loading", &managers.transform());
  loading.AddComponent<Loading>(LoadingArt(CookedArt(contentFolder)));
  world.CreateObject("EventSystem", &managers.transform()).AddComponent<engine::ui::EventSystem>();
  // Added last, when the services, player data, interface, loading screen and event system are
  // already in place.
  managers.AddComponent<GameManager>();
}

void BuildMainScene(engine::World& world, const std::filesystem::path& contentFolder) {
  engine::Camera& mainCamera = BuildMainCamera(world);
  engine::GameObject& objects = world.CreateObject("ObjectsManager");
  ObjectsManager& manager =
      objects.AddComponent<ObjectsManager>(DefaultObjectTemplates(contentFolder));
  // With an empty folder the joined path would be just "art", relative to the working directory,
  // so no skins are looked for.
  if (!contentFolder.empty()) manager.SetHandTextures(HandSkin::LoadSkins(contentFolder / "art"));
  Backdrop::Build(world, nullptr, Backdrop::Home());
  BuildLevel(world, mainCamera, contentFolder);
}

void BuildBattleScene(engine::World& world, const std::filesystem::path& contentFolder) {
  (void)contentFolder;  // nothing of the battle is drawn yet
  BuildMainCamera(world);
  Backdrop::Build(world, nullptr, Backdrop::Battle());
}

}  // namespace game
