#pragma once
// The pieces of RegisterSceneContentTypes (GameContentTypes.h): the
// components of the three scenes, one function per registered type, each in
// its own SceneContentTypes*.cpp. They live apart because every component
// table instantiates the component's own construction and its fields'
// accessor classes: all of them in one file made that file need over a
// gigabyte of memory to compile.
//
// Only SceneContentTypes.cpp calls the registrations, in the order it gives.

namespace engine {
class AssetSource;
class ComponentRegistry;
}  // namespace engine

namespace game::scene_types {

// The long-lived managers of the start-up scene. They hold no authored
// settings; their order on the object is the order they wake in.
void RegisterServiceHub(engine::ComponentRegistry& types);
void RegisterSDKManager(engine::ComponentRegistry& types);
void RegisterRemoteConfigManager(engine::ComponentRegistry& types);
void RegisterUserData(engine::ComponentRegistry& types);
void RegisterUIManager(engine::ComponentRegistry& types);
void RegisterGameManager(engine::ComponentRegistry& types);
void RegisterLoading(engine::ComponentRegistry& types);

// The object manager with its templates, and the price tag it places.
void RegisterObjectsManager(engine::ComponentRegistry& types);
void RegisterPriceTag(engine::ComponentRegistry& types);

// The pieces of the main and battle scenes that are made by code.
void RegisterMainCameraFit(engine::ComponentRegistry& types);
void RegisterBackdropBands(engine::ComponentRegistry& types);
void RegisterLevelSetup(engine::ComponentRegistry& types);

// The level's pieces made from their prefabs (content/Prefabs).
void RegisterHandController(engine::ComponentRegistry& types);
void RegisterTutorialHand(engine::ComponentRegistry& types);
void RegisterBookController(engine::ComponentRegistry& types);
void RegisterBookTutorial(engine::ComponentRegistry& types);
void RegisterFlipMechanic(engine::ComponentRegistry& types);
void RegisterWorldLabel(engine::ComponentRegistry& types);
void RegisterWorldLabelLanguage(engine::ComponentRegistry& types);
void RegisterLoopingNudge(engine::ComponentRegistry& types);
void RegisterReturnHint(engine::ComponentRegistry& types);
void RegisterModelController(engine::ComponentRegistry& types);
void RegisterSelectModel(engine::ComponentRegistry& types);
void RegisterPaperTear(engine::ComponentRegistry& types);
void RegisterItemSets(engine::ComponentRegistry& types);
void RegisterDiaryController(engine::ComponentRegistry& types);
void RegisterDiaryPage(engine::ComponentRegistry& types);
void RegisterFillText(engine::ComponentRegistry& types);

// The speech bubble of stories, doll selection and the book's emotes, with
// the parts of its shared look.
void RegisterChatBox(engine::ComponentRegistry& types);

// The battle's widgets and screens: the theme rollers and their draw, the
// item inspector, the split background, the header and the result panel.
void RegisterBattleScreens(engine::ComponentRegistry& types);

}  // namespace game::scene_types
