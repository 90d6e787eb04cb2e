#pragma once
// Asks whether a registered type is, or derives from, a given class without
// making an object of it. Content is checked before anything is built (a
// reference must point at a component of the right kind, a folder load must
// pick the assets of one kind), and constructors of game components may have
// effects, so no throw-away instance is made. A thrown X* is caught by a
// handler for any unambiguous public base of X, which is exactly the
// question; this only ever runs while loading, never per frame.

namespace engine {

using PointerThrower = void (*)();

template <class X>
[[noreturn]] void ThrowNullPointerTo() {
  throw static_cast<X*>(nullptr);
}

template <class Base>
bool ThrowsPointerTo(PointerThrower thrower) {
  try {
    thrower();
  } catch (Base*) {
    return true;
  } catch (...) {
  }
  return false;
}

}  // namespace engine
