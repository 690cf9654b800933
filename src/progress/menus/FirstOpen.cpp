#include "progress/menus/FirstOpen.h"

#include "platform/core/runtime.h"
#include "platform/prefs/pref_store.h"

void FirstOpen::onFirstFrame() {
    rb::PrefStore& prefs = rb::runtime().prefs();
    if (prefs.getInt("FirstOpen", 0) != 0) return;
    prefs.setInt("FirstOpen", 1);
    prefs.setInt("Health", 5);
    prefs.setInt("Gold", 100);
}
