#include "game/services/RemoteConfigManager.h"

#include <optional>

#include "game/core/EventType.h"
#include "game/core/GameManager.h"
#include "game/services/ServiceHub.h"
#include "game/services/VM_Data.h"
#include "services/log/ServicesLog.h"
#include "services/remote_config/RemoteConfigData.h"
#include "services/remote_config/RemoteValueCopy.h"

namespace game {

void RemoteConfigManager::Start() {
  if (VM_Data::Config()) {
    services::ServicesLog::Info("Remote Config setup success");
  }
  FetchRemoteData();
}

void RemoteConfigManager::FetchRemoteData() {
  if (fetch_) StopCoroutine(fetch_);
  fetch_ = {};
  ServiceHub* hub = ServiceHub::Instance();
  if (!hub) {
    services::ServicesLog::Warn("No service hub: the remote values are not fetched");
    return;
  }
  auto answer = std::make_shared<Answer>();
  hub->remoteConfig().Fetch([answer](std::optional<services::RemoteValues> values) {
    answer->fetched = values.has_value();
    if (values) answer->values = std::move(*values);
    answer->arrived = true;
  });
  answer_ = answer;
  fetch_ = StartCoroutine(CopyWhenAnswered());
}

engine::Routine RemoteConfigManager::CopyWhenAnswered() {
  // Reads the member rather than a copy of the pointer: the compiler we build
  // with (GCC 12) can release a shared pointer held across a suspension
  // twice. A new fetch stops this routine before it replaces the member.
  // On a later frame, however soon the source answered.
  co_await engine::NextFrame();
  co_await engine::WaitUntil([this] { return answer_->arrived; });
  if (!answer_->fetched) co_return;

  const std::shared_ptr<const services::VM_RemoteConfig> config = VM_Data::Config();
  if (!config) co_return;  // logged: "Remote Config not set"
  services::CopyRemoteValues(*config, answer_->values, world().store());
  ++completedFetches_;
  services::ServicesLog::Info("Remote data loaded and ready");
  if (GameManager* manager = GameManager::Instance()) {
    manager->EmitEvent(Configs::EVENT_TYPE::REMOTE_FETCHED);
  }
}

}  // namespace game
