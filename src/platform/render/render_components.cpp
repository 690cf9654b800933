/*
 * Ties each render component class to the string it is registered under.
 */
#include "platform/render/render_components.h"

#include "platform/core/component_types.h"
#include "platform/render/camera.h"
#include "platform/render/camera_shake.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/render/trail_renderer.h"

namespace rb {

// For LineRenderer and ParticleSystem the string equals what typeName() returns, so rename both
// together. A new component type needs its own line here.
void registerRenderComponents(ComponentTypes& types) {
    types.add<Camera>("Camera");
    types.add<CameraShake>("CameraShake");
    types.add<SpriteRenderer>("SpriteRenderer");
    types.add<LineRenderer>("LineRenderer");
    types.add<TextMesh>("TextMesh");
    types.add<TrailRenderer>("TrailRenderer");
    types.add<ParticleSystem>("ParticleSystem");
}

}  // namespace rb
