#pragma once
// Diagnostics of the SDL back end (missing fonts, no audio device, ...). They
// go to standard error unless the app routes them somewhere else.
#include <functional>
#include <string_view>

namespace rb {

void sdlLog(std::string_view line);
// An empty sink restores standard error.
void setSdlLogSink(std::function<void(std::string_view)> sink);

}  // namespace rb
