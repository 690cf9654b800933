#include "platform/render/render_components.h"

#include "platform/core/component_types.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace rb {

void registerRenderComponents(ComponentTypes& types) {
    types.add<Camera>("Camera");
    types.add<SpriteRenderer>("SpriteRenderer");
    types.add<LineRenderer>("LineRenderer");
    types.add<TextMesh>("TextMesh");
    types.add<ParticleSystem>("ParticleSystem");
}

}  // namespace rb
