// A camera shake moves the drawn picture for a moment and nothing else.
#include "platform/render/camera_shake.h"
#include "render_fixture.h"

namespace rb::testing {
namespace {

TEST_F(RenderTest, AShakeMovesThePictureNotTheCameraAndDiesAway) {
    Camera& cam = camera();
    auto& shake = cam.gameObject().addComponent<CameraShake>();
    shake.amplitude = 0.5f;
    shake.duration = 0.3f;
    GameObject& o = object("Box");
    sprite(o, "Test100x100").size = {1, 1};
    frame();
    const Vec2 still = quads()[0].corners[0];

    CameraShake::kickMain(1);
    frame();
    EXPECT_TRUE(shake.shaking());
    const Vec2 moved = quads()[0].corners[0];
    EXPECT_GT((moved - still).length(), 1.0f);  // pixels
    // The camera, and so the world under the pointer, stay put.
    EXPECT_EQ(cam.transform().position(), Vec3(0, 0, -10));
    EXPECT_NEAR(cam.screenToWorld({960, 540}).x, 0, 1e-4f);

    for (int i = 0; i < 20; ++i) frame();  // 0.33 s
    EXPECT_FALSE(shake.shaking());
    expectNear(quads()[0].corners[0], still, "after the shake");
}

}  // namespace
}  // namespace rb::testing
