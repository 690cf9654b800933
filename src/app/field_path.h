#pragma once
// The scenario runner's names for things:
//   FIELD  = [path:]Type.field[.more|[i]]...  a reflected field, or a static one
//   TARGET = an object name, a path "a/b/c", or a FIELD whose value is an
//            object or a component
// Values read back as JSON; references read as {"$ref": i} with the target
// kept in `targets`.
#include <string>
#include <vector>

#include "platform/core/fields.h"

namespace rb {

class Runtime;
class Object;
class GameObject;

class FieldPath {
public:
    // One step of the part after "Type.": a field name or an [index].
    struct Segment {
        std::string name;
        std::size_t index = 0;
        bool isIndex = false;
    };

    explicit FieldPath(Runtime& runtime) : runtime_(runtime) {}

    // The value of FIELD; false and an error text when it names nothing.
    bool read(const std::string& field, Json& value, std::string& error);
    // Sets FIELD from the text of a script line, typed like the field's value.
    bool write(const std::string& field, const std::string& text, std::string& error);
    // The object or component TARGET names; null (and error) if none.
    Object* target(const std::string& target, std::string& error);
    // Whether text looks like a FIELD ("Type.field" with a registered Type).
    bool looksLikeField(const std::string& text) const;

    // A readable text of a value for messages ("4", "true", "Level1").
    static std::string show(const Json& value);
    // Compares a value with the text of a script line: numbers as numbers,
    // true/false as bools, enumerations by number or name, the rest as text.
    static bool compare(const Json& actual, const std::string& op, const std::string& expected);

private:
    struct Start;
    bool begin(const std::string& field, Start& start, std::string& error);
    Object* lastTarget_ = nullptr;
    std::vector<Object*> targets_;
    Runtime& runtime_;
};

// A stand-in GameObject's readable state: its name, flags and components.
Json describeObject(GameObject& o, RefCodec* codec);

}  // namespace rb
