// The orthographic camera: world and screen points, rays through the screen.
#include "render_fixture.h"

namespace rb::testing {
namespace {

TEST_F(RenderTest, WorldToScreenToRayToPlaneComesBackToTheWorldPoint) {
    runtime->setScreenSize(1280, 720);
    Camera& cam = camera({3, -2, -10});
    // Screen points have their origin at the bottom left, y up.
    expectNear(cam.worldToScreen({3, -2, 0}), {640, 360}, "centre");
    expectNear(cam.worldToScreen({3, -2 + 13.5f, 0}), {640, 720}, "top edge");
    expectNear(cam.worldToScreen({3 - 24, -2 - 13.5f, 0}), {0, 0}, "bottom left");

    const Vec3 points[] = {{0, 0, 0}, {3, -2, 0}, {-20.5f, 11.25f, 0}, {7.75f, -15, 0}};
    for (const Vec3& p : points) {
        const Ray ray = cam.screenPointToRay(cam.worldToScreen(p));
        EXPECT_NEAR(ray.origin.z, -10 + cam.nearClip, 1e-5f);
        EXPECT_EQ(ray.direction, Vec3(0, 0, 1));
        Vec3 hit;
        ASSERT_TRUE(intersectPlaneZ(ray, 0, hit));
        EXPECT_NEAR(hit.x, p.x, 1e-3f);
        EXPECT_NEAR(hit.y, p.y, 1e-3f);
        EXPECT_EQ(hit.z, 0);
        const Vec3 back = cam.screenToWorld(cam.worldToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

// A level's designed area, 36 x 20 around the camera, is always in full view:
// taller windows see more above and below, wider ones more at the sides.
TEST_F(RenderTest, DesignedAreaFitsEveryWindowShape) {
    struct Shape {
        int width, height;
        float halfHeight;  // expected
    };
    const Shape shapes[] = {
        {1920, 1080, 10.125f},                      // 16:9 is a little narrower than 36 x 20
        {1280, 720, 10.125f},  {1024, 768, 13.5f},  // 4:3: the full width, more sky and ground
        {2520, 1080, 10},                           // 21:9: more at the sides
        {800, 800, 18},        {720, 1280, 32},
    };
    Camera& cam = camera({5, 1, -10});
    cam.orthographicSize = 10;
    cam.designWidth = 36;
    for (const Shape& s : shapes) {
        runtime->setScreenSize(s.width, s.height);
        const CameraView v = cam.view();
        const std::string at = std::to_string(s.width) + "x" + std::to_string(s.height);
        EXPECT_NEAR(v.halfHeight, s.halfHeight, 1e-4f) << at;
        for (const Vec3 corner : {Vec3{5 - 18, 1 - 10, 0}, Vec3{5 + 18, 1 + 10, 0}}) {
            const Vec2 p = cam.worldToScreen(corner);
            EXPECT_GE(p.x, -0.01f) << at;
            EXPECT_LE(p.x, s.width + 0.01f) << at;
            EXPECT_GE(p.y, -0.01f) << at;
            EXPECT_LE(p.y, s.height + 0.01f) << at;
        }
    }
    cam.designWidth = 0;  // no designed width: the half-height holds on every shape
    EXPECT_EQ(cam.view().halfHeight, 10);
}

TEST_F(RenderTest, RayMissesPlanesItRunsAlongOrHasPassed) {
    Vec3 hit{9, 9, 9};
    EXPECT_FALSE(intersectPlaneZ({{0, 0, -10}, {1, 0, 0}}, 0, hit));
    EXPECT_FALSE(intersectPlaneZ({{0, 0, -10}, {0, 0, 1}}, -20, hit));
    EXPECT_EQ(hit, Vec3(9, 9, 9));
}

TEST_F(RenderTest, MainCameraIsTheFirstActiveEnabledOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = camera({1, 0, -10});
    Camera& second = camera({2, 0, -10});
    EXPECT_EQ(Camera::main(), &first);
    first.setEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    first.setEnabled(true);
    second.gameObject().transform().setSiblingIndex(0);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), &first);
    runtime->destroy(first.gameObject());
    frame();
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderTest, ClearColourComesFromTheMainCamera) {
    Camera& cam = camera();
    cam.backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    frame();
    EXPECT_EQ(drawn().clearColor, cam.backgroundColor);
    runtime->setScreenSize(800, 600);
    frame();
    EXPECT_EQ(drawn().width, 800);
    EXPECT_EQ(drawn().height, 600);
}

}  // namespace
}  // namespace rb::testing
