/*
 * Lays a black quad over the whole window, its opacity falling from 1 to 0 after a scene unloads.
 * sceneUnloading() stores the real time, and the overlay added in the constructor asks darkness()
 * whenever the list is built.
 */
#include "platform/render/scene_fade.h"

#include <algorithm>

#include "platform/core/runtime.h"
#include "platform/render/render_system.h"

namespace rb {

SceneFade::SceneFade(Runtime& runtime, RenderSystem& render) : runtime_(runtime), render_(render) {
    runtime_.addSubsystem(this);
    overlay_ = render_.addOverlay([this](DrawList& list) {
        const float a = darkness();
        if (a <= 0) return;
        DrawQuad q;
        q.corners[0] = {0, 0};
        q.corners[1] = {float(list.width), 0};
        q.corners[2] = {float(list.width), float(list.height)};
        q.corners[3] = {0, float(list.height)};
        q.tint = {0, 0, 0, a};
        list.add(q);
    });
}

SceneFade::~SceneFade() {
    render_.removeOverlay(overlay_);
    runtime_.removeSubsystem(this);
}

void SceneFade::sceneUnloading(Scene&) {
    start_ = runtime_.time().realTime;
}

float SceneFade::darkness() {
    const double now = runtime_.time().realTime;
    if (duration <= 0) return 0;
    const float t = std::clamp(static_cast<float>(now - start_) / duration, 0.0f, 1.0f);
    // Squared, so the black lifts quickly at first: with a duration of 0.3, t is 0.5 after 0.15 s
    // and the result 0.25.
    return (1 - t) * (1 - t);
}

}  // namespace rb
