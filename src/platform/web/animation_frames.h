#pragma once
// The browser's frame loop: a callback at every animation frame of the page,
// which the browser paces to the screen and stops while the page is hidden.
#include <functional>

namespace rb::web {

// Calls `frame` at each animation frame from the next one on, until it
// returns false; returns at once. One loop per page.
void runOnAnimationFrames(std::function<bool()> frame);

}  // namespace rb::web
