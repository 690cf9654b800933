/*
 * Seeds the stored hearts and gold once, guarded by a stored flag.
 */
#include "progress/menus/FirstOpen.h"

#include "game/shared_words.h"
#include "platform/core/runtime.h"

void FirstOpen::onFirstFrame() {
    if (keys::FirstOpen.get() != 0) return;
    keys::FirstOpen.set(1);
    keys::Health.set(5);
    keys::Gold.set(100);
}
