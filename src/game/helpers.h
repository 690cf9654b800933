#pragma once
// Small helpers that the game's behaviours share: designer-set references
// that may be unset or destroyed, and the active scene.
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/runtime.h"

// Sets an object's own active flag; nothing when the reference is empty.
inline void setActive(const rb::Ref<rb::GameObject>& o, bool active) {
    if (rb::GameObject* g = o.get()) g->setActive(active);
}

// The object's own active flag; false when the reference is empty.
inline bool activeSelf(const rb::Ref<rb::GameObject>& o) {
    const rb::GameObject* g = o.get();
    return g && g->activeSelf();
}

// Active with all its ancestors; false when the reference is empty.
inline bool activeInHierarchy(const rb::Ref<rb::GameObject>& o) {
    const rb::GameObject* g = o.get();
    return g && g->activeInHierarchy();
}

inline const std::string& sceneName() {
    return rb::runtime().activeScene().name();
}

inline int buildIndex() {
    return rb::runtime().activeScene().buildIndex();
}
