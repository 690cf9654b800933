#pragma once
// The orthographic camera the world is seen through. It looks toward +z from
// its world position (z = -10 by convention); its rotation is not used.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/fields.h"
#include "platform/render/camera_view.h"

namespace rb {

class Camera final : public Component {
public:
    const char* typeName() const override { return "Camera"; }
    void reflect(Fields& f) override;
    void onEnabled() override;
    void onDisabled() override;

    // The first active and enabled camera in hierarchy order, or null.
    static Camera* main();

    float orthographicSize = 13.5f;  // half the view's height, world units
    // The width of the area a level is designed in, world units (0: none).
    // A window narrower than that area's shape sees more above and below
    // instead of losing its sides; a wider one sees more at the sides.
    float designWidth = 0;
    Color backgroundColor{0.4f, 0.6f, 0.9f, 1};
    float nearClip = 0.3f;  // world units in front of the camera

    // This camera over the runtime's screen.
    CameraView view() const;
    // The view of the main camera, or of a default camera at (0, 0, -10).
    static CameraView mainView();

    // Screen pixels: origin at the bottom left, y up.
    Vec2 worldToScreen(Vec3 world) const { return view().worldToScreen(world); }
    Vec3 screenToWorld(Vec2 screen, float z = 0) const { return view().screenToWorld(screen, z); }
    Ray screenPointToRay(Vec2 screen) const { return view().screenPointToRay(screen); }

private:
    static std::vector<Camera*>& enabledCameras();
};

}  // namespace rb
