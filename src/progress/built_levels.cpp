/*
 * A level number counts as built when it is in range and its scene does not use the ComingSoon
 * type.
 */
#include "progress/built_levels.h"

#include <cstdlib>

#include "game/shared_words.h"
#include "platform/core/content_library.h"
#include "platform/core/runtime.h"
#include "progress/menus/ComingSoon.h"

bool levelIsBuilt(int level) {
    if (level < 1 || level > scenes::kLevelCount) return false;
    return !rb::runtime().content().sceneUses(scenes::level(level), ComingSoon::kTypeName);
}

int levelNumberOf(const std::string& sceneName) {
    // atoi gives 0 for text that does not start with a number.
    return std::atoi(scenes::levelNumberText(sceneName).c_str());
}
