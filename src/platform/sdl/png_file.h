#pragma once
#include <string>

#include "platform/render/image.h"

namespace rb {

// Writes an image as a PNG file: a new file, or one that replaces a regular
// file. The PNG is written beside the target and renamed into place, so a
// reader never sees half a file and a symbolic link at `path` is refused, not
// followed. False (nothing written, `why` says what) on failure.
bool savePng(const Image& image, const std::string& path, std::string* why = nullptr);

}  // namespace rb
