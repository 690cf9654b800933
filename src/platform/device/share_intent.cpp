/*
 * Builds an Android send intent through the Java bridge, wraps it in a chooser and starts that
 * from the current activity.
 */
#include "platform/device/share_intent.h"

namespace rb {

bool shareThroughIntent(JavaBridge& bridge, const SharedText& text) {
    static constexpr std::string_view kIntent = "android.content.Intent";
    const JavaBridge::Object intent = bridge.newObject(kIntent);
    if (!intent) return false;
    bridge.call(intent, "setAction", {bridge.staticString(kIntent, "ACTION_SEND")});
    bridge.call(intent, "setType", {std::string("text/plain")});
    bridge.call(intent, "putExtra", {bridge.staticString(kIntent, "EXTRA_SUBJECT"), text.subject});
    bridge.call(intent, "putExtra", {bridge.staticString(kIntent, "EXTRA_TEXT"), text.body});
    const JavaBridge::Object activity = bridge.currentActivity();
    const JavaBridge::Object chooser =
        bridge.callStatic(kIntent, "createChooser", {intent, text.chooserTitle});
    // Starting needs both objects; if either is missing, nothing is shown and the caller gets
    // false.
    if (!activity || !chooser) return false;
    bridge.call(activity, "startActivity", {chooser});
    // True means the chooser was requested, not that the user shared anything.
    return true;
}

}  // namespace rb
