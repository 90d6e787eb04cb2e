/*
 * Keeps at most one polling coroutine: starting it first stops the one in the handle. The loop
 * never ends by itself.
 */
#include "game/core/ConnectionCheck.h"

#include "engine/scene/Component.h"
#include "game/core/AppInterface.h"
#include "game/core/Utils.h"

namespace game {

void ConnectionCheck::CheckConnection() {
  StopCheckConnection();
  checkConnection_ = host_.StartCoroutine(ConnectionCheckRoutine());
}

void ConnectionCheck::StopCheckConnection() {
  if (!checkConnection_) return;
  host_.StopCoroutine(checkConnection_);
  checkConnection_ = {};
}

engine::Routine ConnectionCheck::ConnectionCheckRoutine() {
  for (;;) {
    if (!Utils::CheckInternetConnection()) {
      AppInterface* ui = AppInterface::Find();
      // A popup already up is left alone; at 0.05 seconds a look, it would otherwise be asked for
      // 20 times a second.
      if (ui && !ui->IsBlockConnection()) ui->ShowConnectionView();
    }
    co_await engine::WaitForSeconds(CONNECTION_POLL_SECONDS);
  }
}

}  // namespace game
