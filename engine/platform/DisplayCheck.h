#pragma once
// Whether a window opened now would be seen. Finding no display, SDL falls
// back to video drivers that draw nowhere (offscreen, dummy); a windowed run
// there would go on unseen for ever, so the program asks first.

namespace engine {

// Tries SDL's video drivers that show windows, in SDL's order, and keeps the
// first that reaches a display for the window opened next. True when one
// did, and when SDL_VIDEODRIVER names the driver to use: that is the
// person's choice. The driver that reached the display is left running, so
// the window does not connect to the display a second time (SDL counts the
// starts of its video; the window's own start and stop still pair up).
bool FindDisplay();

}  // namespace engine
