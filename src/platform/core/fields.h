#pragma once
// Field reflection. Each component declares its designer-set fields and its
// named operations once, in reflect():
//
//     void GameManager::reflect(Fields& f) {
//         f("KnifeOfLevel", KnifeOfLevel);
//         f("InGameUiPrefab", InGameUiPrefab);
//         f.operation("Restart", [this] { Restart(); });
//     }
//
// A Fields visitor either saves the values into JSON, loads them from JSON
// (absent keys keep their value), or looks up an operation by name. Loading
// content, cloning templates, the scenario runner and dumps all go through it.
// References go through a RefCodec, which decides what a reference looks like
// in JSON for that use.
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/math.h"
#include "platform/core/range.h"
#include "platform/core/ref.h"

namespace rb {

using Json = nlohmann::json;
class GameObject;
class Component;
class Transform;

class RefCodec {
public:
    virtual ~RefCodec() = default;
    virtual Json encode(Object* target) = 0;
    // The object or component a JSON reference names; null and an error text
    // when it names nothing. Null JSON decodes to null without an error.
    virtual Object* decode(const Json& j, std::string& error) = 0;
};

// Readable name of a C++ type, for error texts.
std::string prettyTypeName(const std::type_info& type);

// JSON text that never throws: bytes that are not UTF-8 (from a script line, a
// stored text) come out as U+FFFD.
std::string jsonText(const Json& j);

// Numbers as a designer writes them ("1e+30", "0.0001"), not as doubles.
std::string writtenNumber(float v);
inline std::string writtenNumber(int v) {
    return std::to_string(v);
}
inline std::string writtenNumber(Vec2 v) {
    return "[" + writtenNumber(v.x) + ", " + writtenNumber(v.y) + "]";
}
inline std::string writtenNumber(Vec3 v) {
    return "[" + writtenNumber(v.x) + ", " + writtenNumber(v.y) + ", " + writtenNumber(v.z) + "]";
}
template <class T>
std::string writtenNumber(const std::vector<T>& v) {
    std::string out = "[";
    for (const T& e : v) out += (out.size() > 1 ? ", " : "") + writtenNumber(e);
    return out + "]";
}
// "min..max"
std::string rangeText(Range range);

// The object a reference stands on: the object itself, or a component's object.
GameObject* refOwner(Object* o);
template <class T>
T* refFromObject(GameObject& go);

// Resolves a decoded reference to the T it must be: the object, its transform,
// or its first component of type T.
template <class T>
T* refTarget(Object* o) {
    if (!o) return nullptr;
    if (T* t = dynamic_cast<T*>(o)) return t;
    GameObject* go = refOwner(o);
    return go ? refFromObject<T>(*go) : nullptr;
}

class Fields;
class FieldCopy;
template <class T>
void captureField(FieldCopy& copy, const char* name, T& value);
template <class T>
bool takeField(FieldCopy& copy, const char* name, T& value, Fields& f);

// Longest list a content file or a script may give a field.
inline constexpr std::size_t kMaxListLength = 10000;

// How one field type moves to and from JSON. Specialize for new field types.
template <class T, class Enable = void>
struct FieldCodec;

class Fields {
public:
    enum class Mode { Save, Load, FindOperation };

    Fields(Mode mode, Json& data, RefCodec* codec) : mode_(mode), data_(&data), codec_(codec) {}
    // Loading from data it only reads.
    Fields(const Json& data, RefCodec* codec)
        : mode_(Mode::Load), data_(const_cast<Json*>(&data)), codec_(codec) {}
    // Saving hands the values to `copy`, loading takes them from it, instead
    // of JSON (cloning; see field_copy.h).
    Fields(Mode mode, FieldCopy& copy, RefCodec* codec)
        : mode_(mode), data_(nullptr), codec_(codec), copy_(&copy) {}
    // Looks up an operation: after reflect(), found() holds it if it exists.
    explicit Fields(std::string_view operationName)
        : mode_(Mode::FindOperation), data_(nullptr), codec_(nullptr), wanted_(operationName) {}

    template <class T>
    void operator()(const char* name, T& value) {
        if (mode_ == Mode::FindOperation) return;
        if (copy_) {
            if (mode_ == Mode::Save)
                captureField(*copy_, name, value);
            else if (takeField(*copy_, name, value, *this))
                ++matched_;
            return;
        }
        if (mode_ == Mode::Save) {
            (*data_)[name] = FieldCodec<T>::save(value, *this);
            return;
        }
        const auto it = data_->find(std::string_view(name));
        if (it == data_->end()) return;
        ++matched_;
        push(name);
        FieldCodec<T>::load(*it, value, *this);
        pop();
    }

    // A number, or a vector of them, whose every part must lie within `range`;
    // loading refuses a value outside it and keeps the old one.
    template <class T>
    void operator()(const char* name, T& value, Range range) {
        if (mode_ != Mode::Load) return (*this)(name, value);
        const T before = value;
        const std::size_t errorsBefore = errors_.size();
        (*this)(name, value);
        if (errors_.size() != errorsBefore || withinRange(value, range)) return;
        const std::string given = writtenNumber(value);
        value = before;
        push(name);
        error(given + " is outside the range " + rangeText(range));
        pop();
    }

    // A named operation (delayed calls, button bindings). It takes no
    // argument, or one whole number that a button binding gives it
    // ("argument" in content).
    template <class F>
    void operation(const char* name, F&& fn) {
        if (mode_ != Mode::FindOperation || found_ || foundWithNumber_ || wanted_ != name) return;
        if constexpr (std::is_invocable_v<F>)
            found_ = std::function<void()>(std::forward<F>(fn));
        else
            foundWithNumber_ = std::function<void(int)>(std::forward<F>(fn));
    }

    Mode mode() const { return mode_; }
    // Dumps for people and the scenario runner also name enumeration values.
    bool namesEnums = false;
    RefCodec* codec() const { return codec_; }
    const std::function<void()>& found() const { return found_; }
    const std::function<void(int)>& foundWithNumber() const { return foundWithNumber_; }

    // Errors of a load, each naming its field path ("_sellButtons[0]._money: ...").
    const std::vector<std::string>& errors() const { return errors_; }
    void error(const std::string& what);
    // How many of the data's keys a load has read; fewer than the data holds
    // means some key names no field.
    std::size_t matched() const { return matched_; }
    // Nesting, for error texts: a field's name, or an entry's index in a list.
    void push(const char* name) { path_.push_back({name, 0}); }
    void push(std::size_t index) { path_.push_back({nullptr, index}); }
    void pop() { path_.pop_back(); }

private:
    Mode mode_;
    Json* data_;
    RefCodec* codec_;
    FieldCopy* copy_ = nullptr;
    std::string_view wanted_;
    std::function<void()> found_;
    std::function<void(int)> foundWithNumber_;
    // Names are the literals components declare; the text is made only for an error.
    struct PathPart {
        const char* name;  // null for an index
        std::size_t index;
    };
    std::vector<PathPart> path_;
    std::vector<std::string> errors_;
    std::size_t matched_ = 0;

    static bool withinRange(float v, Range r) { return v >= r.min && v <= r.max; }
    static bool withinRange(int v, Range r) { return v >= r.min && v <= r.max; }
    static bool withinRange(Vec2 v, Range r) { return withinRange(v.x, r) && withinRange(v.y, r); }
    static bool withinRange(Vec3 v, Range r) {
        return withinRange(v.x, r) && withinRange(v.y, r) && withinRange(v.z, r);
    }
    template <class T>
    static bool withinRange(const std::vector<T>& v, Range r) {
        for (const T& e : v)
            if (!withinRange(e, r)) return false;
        return true;
    }
};

// The first key of `data` that a load did not read, or "" if it read them all.
// `declared` holds the names the loading class saves.
std::string unknownKey(const Json& data, const Json& declared);

// Enumerations name their values with a free function found by lookup:
//     constexpr auto enumNames(TypeLine) { return std::array{"Arrow", "Bomb", ...}; }
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T t) {
    enumNames(t);
};

template <class T>
concept Record = requires(T& t, Fields& f) {
    t.reflect(f);
}
&&!std::is_base_of_v<Object, T>;

template <>
struct FieldCodec<bool> {
    static Json save(const bool& v, Fields&) { return v; }
    static void load(const Json& j, bool& v, Fields& f);
};
template <>
struct FieldCodec<int> {
    static Json save(const int& v, Fields&) { return v; }
    static void load(const Json& j, int& v, Fields& f);
};
template <>
struct FieldCodec<float> {
    static Json save(const float& v, Fields&) { return v; }
    static void load(const Json& j, float& v, Fields& f);
};
template <>
struct FieldCodec<std::string> {
    static Json save(const std::string& v, Fields&) { return v; }
    static void load(const Json& j, std::string& v, Fields& f);
};
template <>
struct FieldCodec<Vec2> {
    static Json save(const Vec2& v, Fields&) { return Json::array({v.x, v.y}); }
    static void load(const Json& j, Vec2& v, Fields& f);
};
template <>
struct FieldCodec<Vec3> {
    static Json save(const Vec3& v, Fields&) { return Json::array({v.x, v.y, v.z}); }
    static void load(const Json& j, Vec3& v, Fields& f);
};
template <>
struct FieldCodec<Color> {
    static Json save(const Color& v, Fields&) { return Json::array({v.r, v.g, v.b, v.a}); }
    static void load(const Json& j, Color& v, Fields& f);
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static Json save(const T& v, Fields& f) {
        if constexpr (NamedEnum<T>) {
            const auto names = enumNames(T{});
            const auto i = static_cast<size_t>(v);
            if (f.namesEnums && i < names.size())
                return Json{{"$enum", static_cast<int>(v)}, {"name", names[i]}};
        }
        (void)f;
        return static_cast<int>(v);
    }
    static void load(const Json& j, T& v, Fields& f) {
        if (j.is_number_integer()) {
            const long long n = j.get<long long>();
            bool known = n >= INT32_MIN && n <= INT32_MAX;
            if constexpr (NamedEnum<T>) known = n >= 0 && n < std::ssize(enumNames(T{}));
            if (!known) {
                f.error("no value numbered " + jsonText(j));
                return;
            }
            v = static_cast<T>(n);
            return;
        }
        if constexpr (NamedEnum<T>) {
            if (j.is_string()) {
                const auto names = enumNames(T{});
                for (size_t i = 0; i < names.size(); ++i)
                    if (j.get<std::string>() == names[i]) {
                        v = static_cast<T>(i);
                        return;
                    }
                f.error("no value named " + jsonText(j));
                return;
            }
        }
        f.error("expected an enumeration value, got " + jsonText(j));
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static Json save(const std::vector<T>& v, Fields& f) {
        Json out = Json::array();
        for (const T& e : v) out.push_back(FieldCodec<T>::save(e, f));
        return out;
    }
    static void load(const Json& j, std::vector<T>& v, Fields& f) {
        if (!j.is_array()) {
            f.error("expected an array, got " + jsonText(j));
            return;
        }
        if (j.size() > kMaxListLength) {
            f.error("a list of " + std::to_string(j.size()) + " entries is longer than " +
                    std::to_string(kMaxListLength));
            return;
        }
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            f.push(i);
            FieldCodec<T>::load(j[i], v[i], f);
            f.pop();
        }
    }
};

// A list of fixed length: content must give exactly N entries.
template <class T, std::size_t N>
struct FieldCodec<std::array<T, N>> {
    static Json save(const std::array<T, N>& v, Fields& f) {
        Json out = Json::array();
        for (const T& e : v) out.push_back(FieldCodec<T>::save(e, f));
        return out;
    }
    static void load(const Json& j, std::array<T, N>& v, Fields& f) {
        if (!j.is_array() || j.size() != N) {
            f.error("expected an array of " + std::to_string(N) + ", got " + jsonText(j));
            return;
        }
        for (std::size_t i = 0; i < N; ++i) {
            f.push(i);
            FieldCodec<T>::load(j[i], v[i], f);
            f.pop();
        }
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static Json save(const Ref<T>& r, Fields& f) {
        T* t = r.get();
        return f.codec() && t ? f.codec()->encode(static_cast<Object*>(t)) : Json();
    }
    static void load(const Json& j, Ref<T>& r, Fields& f) {
        if (j.is_null()) {
            r.reset();
            return;
        }
        if (!f.codec()) return;
        std::string err;
        Object* o = f.codec()->decode(j, err);
        if (!o) {
            f.error(err.empty() ? "reference " + jsonText(j) + " names nothing" : err);
            return;
        }
        T* t = refTarget<T>(o);
        if (!t) {
            f.error("reference " + jsonText(j) + " has no " + prettyTypeName(typeid(T)));
            return;
        }
        r.reset(t);
    }
};

template <Record T>
struct FieldCodec<T> {
    static Json save(const T& v, Fields& f) {
        Json out = Json::object();
        Fields sub(Fields::Mode::Save, out, f.codec());
        sub.namesEnums = f.namesEnums;
        const_cast<T&>(v).reflect(sub);
        return out;
    }
    static void load(const Json& j, T& v, Fields& f) {
        if (!j.is_object()) {
            f.error("expected an object, got " + jsonText(j));
            return;
        }
        Fields sub(j, f.codec());
        v.reflect(sub);
        for (const auto& e : sub.errors()) f.error(e);
        if (sub.errors().empty() && sub.matched() < j.size())
            f.error("unknown field '" + unknownKey(j, save(v, f)) + "'");
    }
};

}  // namespace rb

// Cloning's copy without JSON; needs all of the above.
#include "platform/core/field_copy.h"
