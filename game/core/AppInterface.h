#pragma once
// What the application manager and its helpers ask of the game's interface:
// input on or off, the splash curtain, the coin display, the
// lost-connection popup and toasts. The interface's manager answers; the core finds it
// in the loaded scenes by this face alone, so it never names the interface.

#include <functional>
#include <string>

namespace game {

class AppInterface {
 public:
  // The first active component in the loaded scenes that is the interface;
  // null when there is none.
  static AppInterface* Find();

  virtual void SetIsEnable(bool value) = 0;
  // With true: covers the screen and calls back once it is covered. With
  // false: uncovers it and calls back.
  virtual void ShowSplash(bool isEnable, std::function<void()> callback) = 0;
  virtual void UpdateCoin() = 0;
  // The lost-connection view is up.
  virtual bool IsBlockConnection() const = 0;
  virtual void ShowConnectionView() = 0;
  // A short message rising over the screen.
  virtual void ShowToast(const std::string& message) = 0;

 protected:
  ~AppInterface() = default;
};

}  // namespace game
