/*
 * Drops copies of a template crate at places and angles worked out from a running count, which the
 * label then shows.
 */
#include "demo/demo_spawner.h"

#include "platform/core/fields.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/ui/text.h"

namespace rb {

void DemoSpawner::reflect(Fields& f) {
    f("crate", crate);
    f("label", label);
    f("spawned", spawned);
    f.operation("SpawnCrate", [this] { SpawnCrate(); });
}

void DemoSpawner::SpawnCrate() {
    GameObject* tmpl = crate.get();
    if (!tmpl) return;
    // Spread the drops along a fixed pattern so runs repeat.
    static constexpr float kXs[] = {-4, 2, -1, 5, -6, 0, 3, -3};
    // The ninth drop, with spawned at 8, falls at -4 again but with a rotation of 136.
    const float x = kXs[spawned % 8];
    runtime().instantiate(*tmpl, Vec3{x, 11, 0}, Vec3{0, 0, spawned * 17.0f});
    ++spawned;
    if (Text* t = label.get()) t->text = "Crates: " + std::to_string(spawned);
}

}  // namespace rb
