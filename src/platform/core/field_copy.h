#pragma once
// Copying one component's fields onto another of its class, as cloning does,
// without going through JSON: the original's reflect, saving, hands each
// value to a FieldCopy; the copy's reflect, loading, takes them back by name.
// What arrives is what a save and a load would give, hooks on loading
// included; references into the copied hierarchy come out pointing into the
// copy. Numbers, texts, vectors, colours, enumerations, references and lists
// of them are copied as they are; records and other values go through JSON.
//
// The values are kept between copies, per class of component, so that
// copying the same templates again allocates little.
#include <cstring>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/fields.h"

namespace rb {

class Component;

// How a field type is held between the save and the load; specialize for a
// type that holds references (see TemplateRef) or copies as it is (Picture).
template <class T, class Enable = void>
struct FieldCopier {
    // Through JSON, as a save and a load would.
    using Held = Json;
    static void capture(const T& v, Held& held, FieldCopy& copy);
    static void apply(const Held& held, T& v, FieldCopy& copy, Fields& f);
};

// Values with nothing to remap: copied as they are.
template <class T>
struct PlainFieldCopier {
    using Held = T;
    static void capture(const T& v, Held& held, FieldCopy&) { held = v; }
    static void apply(const Held& held, T& v, FieldCopy&, Fields&) { v = held; }
};
template <class T>
struct FieldCopier<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_enum_v<T>>>
    : PlainFieldCopier<T> {};
template <>
struct FieldCopier<std::string> : PlainFieldCopier<std::string> {};
template <>
struct FieldCopier<Vec2> : PlainFieldCopier<Vec2> {};
template <>
struct FieldCopier<Vec3> : PlainFieldCopier<Vec3> {};
template <>
struct FieldCopier<Color> : PlainFieldCopier<Color> {};

class FieldCopy {
public:
    // Originals to their copies, for the references inside the copied hierarchy.
    using Remap = std::unordered_map<const Object*, Object*>;

    FieldCopy();
    ~FieldCopy();
    FieldCopy(const FieldCopy&) = delete;
    FieldCopy& operator=(const FieldCopy&) = delete;

    // `to` takes `from`'s field values (both of one class), references
    // remapped through `remap`.
    void copy(Component& from, Component& to, const Remap& remap);

    // The copy of an original, or the original itself when it was not copied.
    Object* remapped(Object* o) const;
    // For values that go through JSON: references as entries of a table.
    RefCodec& codec();

    // Called by Fields.
    template <class T>
    void capture(const char* name, const T& value) {
        using Held = typename FieldCopier<T>::Held;
        Slot& s = nextSlot(name);
        if (s.type != typeTag<Held>()) {
            s.held = std::make_unique<HeldValue<Held>>();
            s.type = typeTag<Held>();
        }
        FieldCopier<T>::capture(value, static_cast<HeldValue<Held>&>(*s.held).value, *this);
    }
    template <class T>
    bool take(const char* name, T& value, Fields& f) {
        using Held = typename FieldCopier<T>::Held;
        const Slot* s = find(name);
        if (!s || s->type != typeTag<Held>()) return false;
        FieldCopier<T>::apply(static_cast<const HeldValue<Held>&>(*s->held).value, value, *this, f);
        return true;
    }

private:
    struct Held {
        virtual ~Held() = default;
    };
    template <class V>
    struct HeldValue final : Held {
        V value{};
    };
    struct Slot {
        const char* name = nullptr;
        const void* type = nullptr;
        std::unique_ptr<Held> held;
    };
    template <class V>
    static const void* typeTag() {
        static const char tag = 0;
        return &tag;
    }
    class TableCodec;

    Slot& nextSlot(const char* name);
    const Slot* find(const char* name);

    std::vector<std::vector<Slot>> byClass_;  // by the component's type slot
    std::vector<Slot>* slots_ = nullptr;      // the class being copied
    size_t used_ = 0;
    size_t cursor_ = 0;
    const Remap* remap_ = nullptr;
    std::unique_ptr<TableCodec> codec_;
};

template <class T>
struct FieldCopier<Ref<T>> {
    using Held = Object*;
    static void capture(const Ref<T>& r, Held& held, FieldCopy&) {
        T* t = r.get();
        held = t ? static_cast<Object*>(t) : nullptr;
    }
    static void apply(const Held& held, Ref<T>& r, FieldCopy& copy, Fields& f) {
        if (!held) {
            r.reset();
            return;
        }
        T* t = refTarget<T>(copy.remapped(held));
        if (!t) {
            f.error("reference has no " + prettyTypeName(typeid(T)));
            return;
        }
        r.reset(t);
    }
};

template <class T>
struct FieldCopier<std::vector<T>> {
    using Held = std::vector<typename FieldCopier<T>::Held>;
    static void capture(const std::vector<T>& v, Held& held, FieldCopy& copy) {
        held.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) FieldCopier<T>::capture(v[i], held[i], copy);
    }
    static void apply(const Held& held, std::vector<T>& v, FieldCopy& copy, Fields& f) {
        v.resize(held.size());
        for (size_t i = 0; i < held.size(); ++i) FieldCopier<T>::apply(held[i], v[i], copy, f);
    }
};

template <class T, class Enable>
void FieldCopier<T, Enable>::capture(const T& v, Held& held, FieldCopy& copy) {
    Json ignored;
    Fields save(Fields::Mode::Save, ignored, &copy.codec());
    held = FieldCodec<T>::save(v, save);
}

template <class T, class Enable>
void FieldCopier<T, Enable>::apply(const Held& held, T& v, FieldCopy& copy, Fields& f) {
    Json ignored;
    Fields load(Fields::Mode::Load, ignored, &copy.codec());
    FieldCodec<T>::load(held, v, load);
    for (const std::string& e : load.errors()) f.error(e);
}

template <class T>
void captureField(FieldCopy& copy, const char* name, T& value) {
    copy.capture(name, value);
}
template <class T>
bool takeField(FieldCopy& copy, const char* name, T& value, Fields& f) {
    return copy.take(name, value, f);
}

}  // namespace rb
