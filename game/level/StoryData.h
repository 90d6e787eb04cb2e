#pragma once
// One level's story as far as dressing needs it: the fashion-book pages to
// dress from (item sets by id), the optional opening dialog and the goal
// line. A story object waits above the view while the doll is dressed.
//
// The stage, props, steps and diary pages of a story join it with the story
// playback; until then a story's main step list is empty.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/ScriptedEvent.h"

namespace engine {
class Sprite;
}

namespace game {

class StoryData : public engine::Component {
 public:
  // --- Authored content ---------------------------------------------------------
  // The item sets of the fashion book for this story, in page order.
  const std::vector<std::string>& WearableSets() const { return wearableSets_; }
  void SetWearableSets(std::vector<std::string> setIds) { wearableSets_ = std::move(setIds); }
  // The goal line: the one of the player's language when there is one, else
  // the default.
  std::string GetTextGoal() const;
  void SetTextGoal(std::string text, std::vector<std::string> perLanguage);
  // As authored: the default line, and one line per language id.
  const std::string& TextGoal() const { return textGoal_; }
  const std::vector<std::string>& TextGoalData() const { return textGoalData_; }
  // The goal's picture on the goal tag; may be empty.
  const std::shared_ptr<engine::Sprite>& IconGoal() const { return iconGoal_; }
  void SetIconGoal(std::shared_ptr<engine::Sprite> icon) { iconGoal_ = std::move(icon); }
  float CamZ() const { return camZ_; }
  void SetCamZ(float z) { camZ_ = z; }

  // The opening dialog, played before dressing while IsTalkStart is set.
  bool IsTalkStart() const { return isTalkStart_; }
  void SetIsTalkStart(bool talk) { isTalkStart_ = talk; }
  const std::vector<ScriptedEvent>& EventTalkStart() const { return eventTalkStart_; }
  void SetEventTalkStart(std::vector<ScriptedEvent> steps) { eventTalkStart_ = std::move(steps); }

  // The story's own steps, in play order.
  const std::vector<ScriptedEvent>& ScriptedEvents() const { return scriptedEvent_; }
  void SetScriptedEvents(std::vector<ScriptedEvent> steps) { scriptedEvent_ = std::move(steps); }
  int CurrentEventIndex() const { return currentEventIndex_; }
  void SetCurrentEventIndex(int index) { currentEventIndex_ = index; }
  // Every step has been played.
  bool IsOver() const { return currentEventIndex_ >= static_cast<int>(scriptedEvent_.size()); }

 private:
  std::vector<std::string> wearableSets_;
  std::string textGoal_;
  std::vector<std::string> textGoalData_;
  std::shared_ptr<engine::Sprite> iconGoal_;
  float camZ_ = -65.0f;
  bool isTalkStart_ = false;
  std::vector<ScriptedEvent> eventTalkStart_;
  std::vector<ScriptedEvent> scriptedEvent_;
  int currentEventIndex_ = 0;
};

}  // namespace game
