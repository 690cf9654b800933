/*
 * Turns the enabled renderers of the active and persistent scenes into one sorted draw list. After
 * the updates it steps particles, trails and camera shakes. When drawing is on, it walks both
 * hierarchies into a reused item list, sorts that, lets each renderer draw through a context
 * holding the camera's view, and runs the overlays last. It registers with the runtime and as the
 * current system when built.
 */
#include "platform/render/render_system.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/render/camera.h"
#include "platform/render/camera_shake.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/trail_renderer.h"

namespace rb {

namespace {
RenderSystem* currentSystem = nullptr;
}

RenderSystem::RenderSystem(Runtime& runtime) : runtime_(runtime) {
    runtime_.addSubsystem(this);
    currentSystem = this;
}

RenderSystem::~RenderSystem() {
    runtime_.removeSubsystem(this);
    // If a newer system has taken over as current, destroying the older one must not clear it.
    if (currentSystem == this) currentSystem = nullptr;
}

RenderSystem* RenderSystem::current() {
    return currentSystem;
}

int RenderSystem::addOverlay(Overlay draw) {
    const int id = nextOverlayId_++;
    overlays_.push_back({id, std::make_shared<Overlay>(std::move(draw))});
    return id;
}

void RenderSystem::removeOverlay(int id) {
    std::erase_if(overlays_, [id](const OverlayEntry& o) { return o.id == id; });
}

void RenderSystem::afterUpdates() {
    const float dt = runtime_.time().frameTime;
    // By index: an effect may be enabled by another's destruction hooks.
    const auto& effects = ParticleSystem::enabledEffects();
    for (size_t i = 0; i < effects.size(); ++i) effects[i]->simulate(dt);
    for (TrailRenderer* trail : TrailRenderer::enabledTrails()) trail->simulate(dt);
    // Shakes use unscaled time, so they keep their speed when the particles and trails above slow
    // down with the game.
    const float real = runtime_.time().unscaledFrameTime;
    for (CameraShake* shake : CameraShake::enabledShakes()) shake->advance(real);
}

void RenderSystem::render() {
    if (drawingEnabled) buildDrawList();
}

void RenderSystem::collect(const GameObject& o) {
    // Returning here skips the children too, so one inactive or destroyed object hides its whole
    // subtree. A disabled renderer below hides only itself.
    if (!o.activeInHierarchy() || o.destroyed()) return;
    for (const auto& c : o.components()) {
        if (!c->enabled() || c->destroyed()) continue;
        if (const auto* r = componentCast<Renderer>(c.get()))
            items_.push_back({r, r->sortingOrder, static_cast<int>(items_.size())});
    }
    for (const auto& ch : o.children()) collect(*ch);
}

void RenderSystem::buildDrawList() {
    list_.clear();
    list_.width = runtime_.screenWidth();
    list_.height = runtime_.screenHeight();
    const Camera* camera = Camera::main();
    if (camera) list_.clearColor = camera->backgroundColor;
    CameraView view = camera ? camera->view() : Camera::mainView();
    // A shake moves the picture only.
    if (camera)
        if (const auto* shake = camera->gameObject().getComponent<CameraShake>();
            shake && shake->shaking()) {
            const Vec2 d = shake->offset();
            view.position = view.position + Vec3{d.x, d.y, 0};
        }

    items_.clear();
    for (const auto& root : runtime_.activeScene().roots()) collect(*root);
    for (const auto& root : runtime_.persistentScene().roots()) collect(*root);
    // std::sort does not keep equal elements in order, so the sequence breaks ties: orders 0, 5, 0
    // draw as first, third, second. Sequences run on from the active scene into the persistent
    // one, which therefore draws on top at equal orders.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    RenderContext ctx(list_, view);
    for (const Item& item : items_) item.renderer->draw(ctx);

    // By index and holding each drawer: one may add or remove drawers, itself too.
    for (size_t i = 0; i < overlays_.size(); ++i) {
        const std::shared_ptr<Overlay> draw = overlays_[i].draw;
        if (*draw) (*draw)(list_);
    }
}

}  // namespace rb
