/*
 * Reduces the state of a running game to one number, so that two replays can be compared by their
 * hashes. It walks the active scene's objects, then adds the stored preferences and the game time.
 */
#include "app/solver/world_hash.h"

#include <variant>

#include "app/solver/state_hasher.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/prefs/pref_store.h"

namespace rb {

namespace {

void addObject(StateHasher& h, const GameObject& o) {
    // Leaves out the children as well, since the return comes before the recursion.
    if (o.destroyed()) return;
    h.add(o.name());
    h.add(o.activeSelf());
    const Transform& t = o.transform();
    h.add(t.localPosition());
    h.add(t.localEulerAngles());
    h.add(t.localScale());
    if (const auto* b = o.getComponent<Rigidbody2D>()) {
        h.add(b->position());
        h.add(b->rotation());
        h.add(b->velocity());
        h.add(b->angularVelocity());
    }
    // Depth first, in child order, so the same siblings in another order give another hash.
    for (const auto& child : o.children()) addObject(h, *child);
}

}  // namespace

std::uint64_t worldHash(Runtime& rt) {
    StateHasher h;
    h.add(rt.activeScene().name());
    for (const auto& root : rt.activeScene().roots()) addObject(h, *root);
    for (const auto& [key, value] : rt.prefs().snapshot()) {
        h.add(key);
        if (const int* i = std::get_if<int>(&value))
            h.add(*i);
        else
            h.add(std::get<std::string>(value));
    }
    // Worlds that look alike but were reached at different game times differ here.
    h.add(rt.time().gameTime);
    return h.value();
}

}  // namespace rb
