#pragma once
// The system's handler for web addresses, through SDL (xdg-open on Linux).
#include <string>

namespace rb {

bool openUrlWithSystem(const std::string& url);

}  // namespace rb
