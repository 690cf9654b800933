#pragma once
#include <string>

#include "platform/render/image.h"

namespace rb {

// Writes an image as a PNG file; false (and nothing written) on failure.
bool savePng(const Image& image, const std::string& path);

}  // namespace rb
