/*
 * Reads and writes live fields named by text such as `A/B:T.f[0].g`: an object path, a component
 * type and the fields below it. begin splits the text, finds the component or its type's statics,
 * and saves it to JSON. read walks that JSON; write uses it to find the owner, edits a plain copy
 * and loads one top-level field back through reflection. References are saved as numbers into
 * targets_, which read and write empty first, so a number has meaning within one call. target
 * builds on read and returns the lastTarget_ it leaves.
 */
#include "app/field_path.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/component_types.h"
#include "platform/core/runtime.h"

namespace rb {

namespace {

// Encodes references so a walk can jump into their targets.
class WalkCodec final : public RefCodec {
public:
    // Holds the caller's table by reference, so codecs made one after another over targets_ go on
    // numbering where the last one stopped and earlier numbers stay valid.
    explicit WalkCodec(std::vector<Object*>& table) : table_(table) {}
    Json encode(Object* target) override {
        table_.push_back(target);
        std::string label;
        if (auto* o = dynamic_cast<GameObject*>(target))
            label = o->name();
        else if (auto* c = dynamic_cast<Component*>(target))
            label = c->gameObject().name() + ":" + c->typeName();
        // The number is the slot just filled: with three targets stored before, the new one gets
        // 3. The name is for display in show.
        return Json{{"$ref", table_.size() - 1}, {"name", label}};
    }
    // Refuses with an error, so a reference field can be read and followed but not replaced by
    // text.
    Object* decode(const Json&, std::string& error) override {
        error = "references cannot be set from a script";
        return nullptr;
    }

private:
    std::vector<Object*>& table_;
};

// Enumerations come out as objects with a `$enum` number and a name, which show and compare
// unpack. `enabled` is added after the reflected fields, and write has a matching special case for
// it.
Json saveComponent(Component& c, RefCodec* codec) {
    Json j = Json::object();
    Fields f(Fields::Mode::Save, j, codec);
    f.namesEnums = true;
    c.reflect(f);
    j["enabled"] = c.enabled();
    return j;
}

// Blanks and colons end a name, so parseSegments reports them instead of taking them in: `a b`
// fails at character 2.
bool isNameChar(char c) {
    return c != '.' && c != '[' && c != ']' && c != ':' && c != ' ' && c != '\t';
}

// "a.b[0].c" -> a, b, [0], c. Every name is non-empty and every index a whole
// number in brackets; anything else is an error naming the position.
bool parseSegments(const std::string& text, std::vector<FieldPath::Segment>& out,
                   std::string& error) {
    out.clear();
    size_t i = 0;
    const auto fail = [&](const std::string& what) {
        error = "'" + text + "': " + what + " at character " + std::to_string(i + 1);
        return false;
    };
    bool wantName = true;
    // The second condition runs the loop once more after a trailing dot: `a.` fails with a missing
    // name at character 3, and empty text fails at character 1. Success therefore means at least
    // one segment, the first of them a name, which begin relies on.
    while (i < text.size() || wantName) {
        if (wantName) {
            const size_t start = i;
            while (i < text.size() && isNameChar(text[i])) ++i;
            if (i == start) return fail("a field name is missing");
            out.push_back({text.substr(start, i - start), 0, false});
            wantName = false;
        } else if (text[i] == '.') {
            ++i;
            wantName = true;
        } else if (text[i] == '[') {
            const size_t start = ++i;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
            // Nine digits at most, so the largest index, 999999999, fits an unsigned long even
            // where that has 32 bits.
            if (i == start || i - start > 9 || i >= text.size() || text[i] != ']')
                return fail("an index must be [digits]");
            out.push_back({"", std::strtoul(text.c_str() + start, nullptr, 10), true});
            ++i;
        } else {
            return fail("expected '.' or '['");
        }
    }
    return true;
}

std::string segmentText(const FieldPath::Segment& s) {
    return s.isIndex ? "[" + std::to_string(s.index) + "]" : s.name;
}

// The whole text must be one finite number: `12abc`, `nan`, `1e999` and empty text are refused.
// `out` may have changed even when the result is false.
bool parseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end && *end == 0 && std::isfinite(out);
}

// Searches depth first, parent before children, and the first match wins. With activeOnly, an
// inactive object cuts off its whole subtree, since nothing below it is active in the hierarchy.
GameObject* findByName(Scene& scene, const std::string& name, bool activeOnly) {
    GameObject* found = nullptr;
    auto visit = [&](auto&& self, GameObject& o) -> void {
        if (found || o.destroyed() || (activeOnly && !o.activeInHierarchy())) return;
        if (o.name() == name) {
            found = &o;
            return;
        }
        for (const auto& ch : o.children()) self(self, *ch);
    };
    for (const auto& r : scene.roots()) visit(visit, *r);
    return found;
}

}  // namespace

// Components are keyed by type name beside the object's own fields, so a path can go from an
// object reference into one of its components. If two components share a type, the later one
// replaces the earlier.
Json describeObject(GameObject& o, RefCodec* codec) {
    Json j = Json::object();
    j["name"] = o.name();
    j["tag"] = o.tag();
    j["active"] = o.activeSelf();
    j["activeInHierarchy"] = o.activeInHierarchy();
    for (const auto& c : o.components())
        if (!c->destroyed()) j[c->typeName()] = saveComponent(*c, codec);
    return j;
}

// What begin hands to read and write. After success exactly one of component and statics is set,
// and write depends on that to choose where it loads the value.
struct FieldPath::Start {
    Json value;
    std::vector<Segment> rest;
    Component* component = nullptr;
    const ComponentTypes::Entry* statics = nullptr;
};

// Judges by the type name alone: `crate.old` is taken as an object's name unless `crate` is a
// component type. Whether the field exists is left to read.
bool FieldPath::looksLikeField(const std::string& text) const {
    const auto colon = text.find(':');
    const std::string body = colon == std::string::npos ? text : text.substr(colon + 1);
    const auto dot = body.find('.');
    if (dot == std::string::npos) return false;
    const std::string type = body.substr(0, dot);
    return type == "Transform" || ComponentTypes::shared().find(type) != nullptr;
}

// Splits `A/B:T.f[0]` into the path `A/B`, the type `T` and the segments f and [0]. Without a
// path, the first component of the type found in the scenes is used.
bool FieldPath::begin(const std::string& field, Start& start, std::string& error) {
    const auto colon = field.find(':');
    const std::string objPath = colon == std::string::npos ? "" : field.substr(0, colon);
    const std::string body = colon == std::string::npos ? field : field.substr(colon + 1);
    const auto dot = body.find('.');
    if (dot == std::string::npos || dot == 0 || (colon != std::string::npos && objPath.empty())) {
        error = "'" + field + "' is not [path:]Type.field";
        return false;
    }
    const std::string type = body.substr(0, dot);
    if (!parseSegments(body.substr(dot + 1), start.rest, error)) return false;
    const auto* entry = ComponentTypes::shared().find(type);
    // Transform is accepted even without an entry in the table, so `entry` may be null from here
    // on.
    if (!entry && type != "Transform") {
        error = "no component type '" + type + "'";
        return false;
    }
    WalkCodec codec(targets_);
    if (!objPath.empty()) {
        GameObject* o = runtime_.findObjectByPath(objPath);
        if (!o) {
            error = "no object at path '" + objPath + "'";
            return false;
        }
        start.component = ComponentTypes::shared().findOn(*o, type);
        if (!start.component) {
            error = "object '" + objPath + "' has no " + type;
            return false;
        }
    } else {
        // Active objects first, in hierarchy order; then inactive ones.
        for (const bool activeOnly : {true, false}) {
            auto visit = [&](auto&& self, GameObject& o) -> void {
                if (start.component || o.destroyed() || (activeOnly && !o.activeInHierarchy()))
                    return;
                start.component = ComponentTypes::shared().findOn(o, type);
                for (const auto& ch : o.children()) self(self, *ch);
            };
            // Each pass covers both scenes, so an active object in the persistent scene is
            // preferred to an inactive one in the active scene.
            for (const auto& r : runtime_.activeScene().roots()) visit(visit, *r);
            for (const auto& r : runtime_.persistentScene().roots()) visit(visit, *r);
            if (start.component) break;
        }
    }
    if (start.component) {
        start.value = saveComponent(*start.component, &codec);
        // A static field of the class is reached through its name too.
        const bool own = start.value.contains(start.rest.front().name);
        // An instance field wins over a static one of the same name. With no statics to try, an
        // unknown field also returns true, and the walk in read or write then names it.
        if (own || !entry || !entry->statics) return true;
    }
    if (entry && entry->statics) {
        start.value = Json::object();
        // Cleared so that write loads the value through the type's statics and not through the
        // instance found above.
        start.component = nullptr;
        Fields f(Fields::Mode::Save, start.value, &codec);
        f.namesEnums = true;
        entry->statics(f);
        start.statics = entry;
        if (start.value.contains(start.rest.front().name)) return true;
    }
    error = "no " + type + " in the scene";
    return false;
}

bool FieldPath::read(const std::string& field, Json& value, std::string& error) {
    targets_.clear();
    lastTarget_ = nullptr;
    Start start;
    if (!begin(field, start, error)) return false;
    Json cur = start.value;
    WalkCodec codec(targets_);
    for (const Segment& seg : start.rest) {
        // Jump through a reference into its target's own fields.
        if (cur.is_object() && cur.contains("$ref")) {
            // Saving the target adds its own references to targets_, so the next segment can jump
            // again. One jump at most is made per segment, so objects that refer to each other
            // cannot loop.
            Object* t = targets_[cur["$ref"].get<size_t>()];
            if (auto* c = dynamic_cast<Component*>(t))
                cur = saveComponent(*c, &codec);
            else if (auto* o = dynamic_cast<GameObject*>(t))
                cur = describeObject(*o, &codec);
        }
        if (seg.isIndex) {
            if (!cur.is_array() || seg.index >= cur.size()) {
                error = "'" + field + "': no element " + segmentText(seg);
                return false;
            }
            // Copies the element first, because it lives inside the value being replaced.
            cur = Json(cur[seg.index]);
        } else {
            if (!cur.is_object() || !cur.contains(seg.name)) {
                error = "'" + field + "': no field '" + seg.name + "'";
                return false;
            }
            cur = Json(cur[seg.name]);
        }
    }
    // A path that ends on a reference does not open it: the value stays a reference, and its
    // object is left for target to return.
    if (cur.is_object() && cur.contains("$ref")) lastTarget_ = targets_[cur["$ref"].get<size_t>()];
    value = cur;
    return true;
}

// Tries three readings in turn: a field holding a reference, a hierarchy path if there is a slash,
// and a plain name.
Object* FieldPath::target(const std::string& text, std::string& error) {
    if (looksLikeField(text)) {
        Json v;
        if (!read(text, v, error)) return nullptr;
        if (!lastTarget_)
            error = v.is_null() ? "'" + text + "' holds no object (unset or destroyed)"
                                : "'" + text + "' is not an object or component";
        return lastTarget_;
    }
    if (text.find('/') != std::string::npos) {
        GameObject* o = runtime_.findObjectByPath(text);
        if (!o) error = "no object at path '" + text + "'";
        return o;
    }
    // Unlike the search in begin, this finishes one scene before the next, so an inactive object
    // in the active scene comes before an active one in the persistent scene.
    for (Scene* scene : {&runtime_.activeScene(), &runtime_.persistentScene()})
        for (const bool activeOnly : {true, false})
            if (GameObject* o = findByName(*scene, text, activeOnly)) return o;
    error = "no object named '" + text + "'";
    return nullptr;
}

bool FieldPath::write(const std::string& field, const std::string& text, std::string& error) {
    targets_.clear();
    Start start;
    if (!begin(field, start, error)) return false;
    // Walk to the component that owns the last stretch of the path.
    Component* owner = start.component;
    Json tree = start.value;
    size_t from = 0;
    WalkCodec codec(targets_);
    for (size_t i = 0; i + 1 < start.rest.size(); ++i) {
        // Tests each prefix short of the last segment for a reference. In `T.a.b.c` with `b` a
        // reference, i = 1 finds it, its target becomes the owner and from becomes 2, leaving `c`
        // to set. A missing field gives null here and is reported by the later walk.
        Json probe = tree;
        for (size_t k = from; k <= i; ++k) {
            const Segment& seg = start.rest[k];
            if (seg.isIndex)
                probe =
                    probe.is_array() && seg.index < probe.size() ? Json(probe[seg.index]) : Json();
            else
                probe =
                    probe.is_object() && probe.contains(seg.name) ? Json(probe[seg.name]) : Json();
        }
        if (probe.is_object() && probe.contains("$ref")) {
            Object* t = targets_[probe["$ref"].get<size_t>()];
            auto* c = dynamic_cast<Component*>(t);
            if (!c) {
                error = "'" + field + "': cannot set fields through an object reference";
                return false;
            }
            owner = c;
            tree = saveComponent(*c, &codec);
            from = i + 1;
            // The value now belongs to the component jumped to, so the statics of the starting
            // type must not be loaded.
            start.statics = nullptr;
        }
    }
    // Plain values only: reload without enum names.
    Json plain = Json::object();
    {
        Fields f(Fields::Mode::Save, plain, nullptr);
        if (owner)
            owner->reflect(f);
        else if (start.statics)
            start.statics->statics(f);
    }
    // Points into `plain`, so the assignments below change that copy; the live field is untouched
    // until the load at the end.
    Json* at = &plain;
    for (size_t k = from; k < start.rest.size(); ++k) {
        const Segment& seg = start.rest[k];
        if (seg.isIndex) {
            if (!at->is_array() || seg.index >= at->size()) {
                error = "'" + field + "': no element " + segmentText(seg);
                return false;
            }
            at = &(*at)[seg.index];
        } else {
            if (!at->is_object() || !at->contains(seg.name)) {
                // `enabled` may be absent from the reflected fields, so as the last name of a path
                // it is set directly and skips the load.
                if (seg.name == "enabled" && k + 1 == start.rest.size() && owner) {
                    if (text != "true" && text != "false") {
                        error = "'" + field + "' is true or false, not '" + text + "'";
                        return false;
                    }
                    owner->setEnabled(text == "true");
                    return true;
                }
                error = "'" + field + "': no field '" + seg.name + "'";
                return false;
            }
            at = &(*at)[seg.name];
        }
    }
    double n = 0;
    if (at->is_boolean()) {
        if (text != "true" && text != "false") {
            error = "'" + field + "' is true or false, not '" + text + "'";
            return false;
        }
        *at = text == "true";
    } else if (at->is_number_integer()) {
        // `3` and `3.0` both count as whole. The limit of 9e15 lies under 2^53, about 9.007e15, up
        // to which a double holds whole numbers exactly, so the cast loses nothing.
        if (!parseNumber(text, n) || n != std::floor(n)) {
            *at = text;  // an enumeration by name; the field's loader checks it
        } else if (std::fabs(n) < 9e15) {
            *at = static_cast<long long>(n);
        } else {
            *at = n;  // the field's loader says it is out of range
        }
    } else if (at->is_number()) {
        if (!parseNumber(text, n)) {
            error = "'" + field + "' is a number, not '" + text + "'";
            return false;
        }
        *at = n;
    } else if (at->is_string()) {
        *at = text;
    } else {
        // What remains is an array, an object or null, so the text has to be JSON.
        try {
            *at = Json::parse(text);
        } catch (const std::exception&) {
            error = "'" + field + "': cannot read '" + text + "' as its value";
            return false;
        }
    }
    // This segment is a name, since an index here would have failed above on the object `plain`.
    // The patch carries the whole top-level field: for `size.x` it holds size with the new x and
    // its other members as they were.
    const std::string& top = start.rest[from].name;
    Json patch = Json::object();
    patch[top] = plain[top];
    Fields f(Fields::Mode::Load, patch, &codec);
    if (owner)
        owner->reflect(f);
    else
        start.statics->statics(f);
    // The loader judges range and enumeration names, and its first complaint becomes the message.
    if (!f.errors().empty()) {
        error = "'" + field + "': " + f.errors().front();
        return false;
    }
    return true;
}

// Strings come out without quotes, and enumerations and references by name; other values are shown
// as JSON text.
std::string FieldPath::show(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_object() && v.contains("$enum")) return v["name"].get<std::string>();
    if (v.is_object() && v.contains("$ref")) return v["name"].get<std::string>();
    return v.dump();
}

// Compares as numbers when both sides are numeric, so a string field `10` is greater than `9`,
// though as text it would be less. A boolean is compared as the text `true` or `false`, so it does
// not equal `1`.
bool FieldPath::compare(const Json& actual, const std::string& op, const std::string& expected) {
    auto numeric = [](const Json& v, double& out) {
        if (v.is_number()) {
            out = v.get<double>();
            return true;
        }
        if (v.is_boolean()) return false;
        if (v.is_object() && v.contains("$enum")) {
            out = v["$enum"].get<double>();
            return true;
        }
        return v.is_string() && parseNumber(v.get<std::string>(), out);
    };
    double a = 0, e = 0;
    int cmp;
    if (numeric(actual, a) && parseNumber(expected, e)) {
        cmp = a < e ? -1 : (a > e ? 1 : 0);
    } else if (actual.is_object() && actual.contains("$enum")) {
        cmp = actual["name"].get<std::string>() == expected ? 0 : 1;
    } else {
        const std::string text = show(actual);
        cmp = text < expected ? -1 : (text > expected ? 1 : 0);
    }
    if (op == "==") return cmp == 0;
    if (op == "!=") return cmp != 0;
    if (op == "<") return cmp < 0;
    if (op == "<=") return cmp <= 0;
    if (op == ">") return cmp > 0;
    if (op == ">=") return cmp >= 0;
    // An unknown operator makes the comparison false.
    return false;
}

}  // namespace rb
