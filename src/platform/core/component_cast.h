#pragma once
// `componentCast<T>(c)`: the component as a T, or null; what dynamic_cast
// would give. Each T keeps a table indexed by the components' type slots of
// where, inside a component of that class, its T part is (or that it has
// none), filled by one dynamic_cast the first time a class is met. Main
// thread only, like the components themselves.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"

namespace rb {

namespace detail {

// Offsets of the T part from the Component part; kNotA when there is none,
// kUnknown until the class has been met.
inline constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
inline constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN + 1;

template <class T>
std::vector<std::ptrdiff_t>& castTable() {
    static std::vector<std::ptrdiff_t> table;
    return table;
}

template <class T>
[[gnu::noinline]] std::ptrdiff_t learnCast(Component* c, int slot) {
    auto& table = castTable<T>();
    if (slot >= static_cast<int>(table.size())) table.resize(slot + 1, kUnknown);
    T* t = dynamic_cast<T*>(c);
    table[slot] = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotA;
    return table[slot];
}

}  // namespace detail

template <class T>
T* componentCast(Component* c) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        const int slot = c->typeSlot();
        const auto& table = detail::castTable<std::remove_cv_t<T>>();
        std::ptrdiff_t offset =
            slot < static_cast<int>(table.size()) ? table[slot] : detail::kUnknown;
        if (offset == detail::kUnknown) offset = detail::learnCast<std::remove_cv_t<T>>(c, slot);
        if (offset == detail::kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
}

template <class T>
const T* componentCast(const Component* c) {
    return componentCast<const T>(const_cast<Component*>(c));
}

}  // namespace rb
