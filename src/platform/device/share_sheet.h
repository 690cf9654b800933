#pragma once
// The system's share sheet for a short text. On a phone the platform bridge
// builds it (see share_intent.h); a desktop has none, so the text goes to
// the clipboard, when the app supplies one, and to the debug log.
#include <functional>
#include <string>

namespace rb {

struct SharedText {
    std::string subject;
    std::string body;
    std::string chooserTitle;  // the sheet's title
};

class ShareSheet {
public:
    // Shows the sheet; false when it could not.
    using Handler = std::function<bool(const SharedText& text)>;

    // The platform's sheet; null: the desktop's clipboard copy.
    static void setHandler(Handler handler);
    static void setClipboard(std::function<bool(const std::string& text)> clipboard);
    static void share(const SharedText& text);
};

}  // namespace rb
