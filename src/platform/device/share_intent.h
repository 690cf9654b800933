#pragma once
// The share sheet as a phone build makes it, through the platform bridge to
// its Java classes: a send intent of plain text with a subject and a text,
// wrapped in a chooser and started from the running activity. A phone build
// implements JavaBridge and hands ShareSheet a handler calling shareThroughIntent.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/device/share_sheet.h"

namespace rb {

class JavaBridge {
public:
    using Object = long long;  // a handle of the bridge; 0 is none
    using Argument = std::variant<Object, std::string>;

    virtual ~JavaBridge() = default;
    virtual Object newObject(std::string_view javaClass) = 0;
    virtual std::string staticString(std::string_view javaClass, std::string_view field) = 0;
    virtual Object call(Object target, std::string_view method, std::vector<Argument> args) = 0;
    virtual Object callStatic(std::string_view javaClass, std::string_view method,
                              std::vector<Argument> args) = 0;
    virtual Object currentActivity() = 0;
};

// False when the bridge gave no intent, chooser or activity.
bool shareThroughIntent(JavaBridge& bridge, const SharedText& text);

}  // namespace rb
