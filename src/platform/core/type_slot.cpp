#include "platform/core/type_slot.h"

#include <typeindex>
#include <unordered_map>

namespace rb {

int TypeSlots::of(const std::type_info& type) {
    // Components live on the main thread, and so do their slots.
    static std::unordered_map<std::type_index, int> slots;
    const auto [it, added] = slots.try_emplace(type, static_cast<int>(slots.size()));
    return it->second;
}

}  // namespace rb
