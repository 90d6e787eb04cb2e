#pragma once
// The game's components, data assets, records and enumerations as content
// names them, registered on the registry of the game's Resources before any
// content loads. Each area of the game registers its own types in its own
// file; this is the one call the program makes.

namespace engine {
class ComponentRegistry;
}

namespace game {

void RegisterGameContentTypes(engine::ComponentRegistry& types);

// By area (each in its own file under game/content/).
void RegisterStoryContentTypes(engine::ComponentRegistry& types);
void RegisterSceneContentTypes(engine::ComponentRegistry& types);
void RegisterFontContentTypes(engine::ComponentRegistry& types);
void RegisterLocalizationContentTypes(engine::ComponentRegistry& types);
void RegisterWardrobeContentTypes(engine::ComponentRegistry& types);
void RegisterHandContentTypes(engine::ComponentRegistry& types);
void RegisterAudioContentTypes(engine::ComponentRegistry& types);
void RegisterMakeupContentTypes(engine::ComponentRegistry& types);
void RegisterUiContentTypes(engine::ComponentRegistry& types);
void RegisterBattleContentTypes(engine::ComponentRegistry& types);
void RegisterBattleSceneContentTypes(engine::ComponentRegistry& types);

}  // namespace game
