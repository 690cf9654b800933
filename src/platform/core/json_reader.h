#pragma once
// A fast reader of content JSON into the same document nlohmann::json makes,
// in one pass over a contiguous buffer: no copy of the text, no token kept
// for error texts, strings and numbers taken whole. It reads standard JSON
// with comments, and no deeper than `maxDepth` (the root counting as 1).
//
// It answers only for text it reads to the end: anything else (malformed,
// too deep, a number it will not round itself) returns false, and the
// caller hands the text to nlohmann's parser, which names the line and the
// column of the fault. So what it accepts, nlohmann accepts the same way.
#include <string_view>

#include "platform/core/fields.h"

namespace rb {

bool readContentJson(std::string_view text, int maxDepth, Json& out);

}  // namespace rb
