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
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/math.h"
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

GameObject& refOwner(Component& c);
template <class T>
T* refFromObject(GameObject& go);

// Resolves a decoded reference to the T it must be: the object, its transform,
// or its first component of type T.
template <class T>
T* refTarget(Object* o) {
    if (!o) return nullptr;
    if (T* t = dynamic_cast<T*>(o)) return t;
    GameObject* go = dynamic_cast<GameObject*>(o);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(o)) go = &refOwner(*c);
    }
    if (!go) return nullptr;
    return refFromObject<T>(*go);
}

class Fields;

// How one field type moves to and from JSON. Specialize for new field types.
template <class T, class Enable = void>
struct FieldCodec;

class Fields {
public:
    enum class Mode { Save, Load, FindOperation };

    Fields(Mode mode, Json& data, RefCodec* codec) : mode_(mode), data_(&data), codec_(codec) {}
    // Looks up an operation: after reflect(), found() holds it if it exists.
    explicit Fields(std::string_view operationName)
        : mode_(Mode::FindOperation), data_(nullptr), codec_(nullptr), wanted_(operationName) {}

    template <class T>
    void operator()(const char* name, T& value) {
        if (mode_ == Mode::FindOperation) return;
        if (mode_ == Mode::Save) {
            (*data_)[name] = FieldCodec<T>::save(value, *this);
            return;
        }
        const auto it = data_->find(name);
        if (it == data_->end()) return;
        path_.push_back(name);
        FieldCodec<T>::load(*it, value, *this);
        path_.pop_back();
    }

    // A named operation with no arguments (delayed calls, button bindings).
    template <class F>
    void operation(const char* name, F&& fn) {
        if (mode_ == Mode::FindOperation && !found_ && wanted_ == name)
            found_ = std::function<void()>(std::forward<F>(fn));
    }

    Mode mode() const { return mode_; }
    // Dumps for people and the scenario runner also name enumeration values.
    bool namesEnums = false;
    RefCodec* codec() const { return codec_; }
    const std::function<void()>& found() const { return found_; }

    // Errors of a load, each naming its field path ("_sellButtons[0]._money: ...").
    const std::vector<std::string>& errors() const { return errors_; }
    void error(const std::string& what);
    // Nesting, for error texts.
    void push(std::string part) { path_.push_back(std::move(part)); }
    void pop() { path_.pop_back(); }

private:
    Mode mode_;
    Json* data_;
    RefCodec* codec_;
    std::string_view wanted_;
    std::function<void()> found_;
    std::vector<std::string> path_;
    std::vector<std::string> errors_;
};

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
            v = static_cast<T>(j.get<int>());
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
                f.error("no value named '" + j.get<std::string>() + "'");
                return;
            }
        }
        f.error("expected an enumeration value, got " + j.dump());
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
            f.error("expected an array, got " + j.dump());
            return;
        }
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            f.push("[" + std::to_string(i) + "]");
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
            f.error(err.empty() ? "reference " + j.dump() + " names nothing" : err);
            return;
        }
        T* t = refTarget<T>(o);
        if (!t) {
            f.error("reference " + j.dump() + " has no " + prettyTypeName(typeid(T)));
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
            f.error("expected an object, got " + j.dump());
            return;
        }
        Json copy = j;
        Fields sub(Fields::Mode::Load, copy, f.codec());
        v.reflect(sub);
        for (const auto& e : sub.errors()) f.error(e);
    }
};

}  // namespace rb
