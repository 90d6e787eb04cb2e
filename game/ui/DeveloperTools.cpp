/*
 * Checks each frame until a UI manager exists, then switches its tools on once.
 */
#include "game/ui/DeveloperTools.h"

#include "game/ui/UIManager.h"

namespace game {

void DeveloperTools::Update() {
  if (applied_) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  ui->ShowDeveloperTools(true);
  applied_ = true;
}

}  // namespace game
