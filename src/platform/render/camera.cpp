/*
 * Keeps a list of the enabled cameras, picks the main one from it and turns a camera into a
 * CameraView, which does the projection. onEnabled() and onDisabled() maintain the list, and
 * main() walks the scenes only when several cameras are enabled and a runtime exists. mainView()
 * still gives a usable view when there is no camera.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/core/runtime.h"

namespace rb {

void Camera::reflect(Fields& f) {
    // World units of the view: a view of nothing, or of a world beyond float
    // precision, shows nothing a player could use (0 designWidth: none).
    f("orthographicSize", orthographicSize, Range{0.01f, 1e4f});
    f("designWidth", designWidth, Range{0, 2e4f});
    f("backgroundColor", backgroundColor);
    f("nearClip", nearClip);
}

std::vector<Camera*>& Camera::enabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Camera::onEnabled() {
    enabledCameras().push_back(this);
}

// The list holds plain pointers, so a camera has to leave it before it is destroyed.
void Camera::onDisabled() {
    std::erase(enabledCameras(), this);
}

namespace {

// Depth first over one object's subtree: the first camera that is enabled.
Camera* firstCamera(const GameObject& o, const std::vector<Camera*>& enabled) {
    // An inactive or destroyed object hides its whole subtree from the search.
    if (!o.activeInHierarchy() || o.destroyed()) return nullptr;
    for (const auto& c : o.components())
        if (auto* cam = componentCast<Camera>(c.get());
            cam && std::find(enabled.begin(), enabled.end(), cam) != enabled.end())
            return cam;
    for (const auto& ch : o.children())
        if (Camera* cam = firstCamera(*ch, enabled)) return cam;
    return nullptr;
}

}  // namespace

Camera* Camera::main() {
    const auto& enabled = enabledCameras();
    if (enabled.empty()) return nullptr;
    if (enabled.size() == 1 || !Runtime::exists()) return enabled.front();
    Runtime& rt = Runtime::current();
    for (Scene* s : {&rt.activeScene(), &rt.persistentScene()})
        for (const auto& root : s->roots())
            if (Camera* cam = firstCamera(*root, enabled)) return cam;
    // Reached when neither scene holds an enabled camera; the one that has been enabled longest is
    // taken.
    return enabled.front();
}

CameraView Camera::view() const {
    CameraView v;
    v.position = transform().position();
    v.nearClip = nearClip;
    if (Runtime::exists()) {
        v.width = std::max(1, runtime().screenWidth());
        v.height = std::max(1, runtime().screenHeight());
    }
    // A size of zero or less falls back to 13.5, the field's default, so the view keeps a height.
    v.halfHeight = fittedHalfHeight(orthographicSize > 0 ? orthographicSize : 13.5f, designWidth,
                                    v.width, v.height);
    return v;
}

CameraView Camera::mainView() {
    if (const Camera* cam = main()) return cam->view();
    CameraView v;
    if (Runtime::exists()) {
        v.width = std::max(1, runtime().screenWidth());
        v.height = std::max(1, runtime().screenHeight());
    }
    return v;
}

}  // namespace rb
