// Trails: a strip along the recent path, narrowing and fading, bounded in
// points, forgotten when switched off.
#include <cmath>

#include "platform/render/trail_renderer.h"
#include "render_fixture.h"

namespace rb::testing {
namespace {

TEST_F(RenderTest, ATrailFollowsItsObjectAndFadesBehindIt) {
    camera();
    GameObject& o = object("Arrow");
    auto& trail = o.addComponent<TrailRenderer>();
    trail.time = 0.1f;
    trail.startWidth = 0.5f;
    trail.endWidth = 0;
    // Moving 1 unit (40 px) along +x a frame.
    for (int i = 0; i < 4; ++i) {
        o.transform().setPosition({float(i), 0, 0});
        frame(1.0f / 60);
    }
    const auto q = quads();
    ASSERT_EQ(q.size(), 3u);
    // The newest piece is at the object, the widest and most opaque.
    EXPECT_NEAR(q[0].corners[0].x, 960 + 3 * 40, 1e-2f);
    EXPECT_GT(std::fabs(q[0].corners[3].y - q[0].corners[0].y),
              std::fabs(q[2].corners[3].y - q[2].corners[0].y));
    EXPECT_GT(q[0].tint.a, q[2].tint.a);

    // Points older than the trail's time go: 6 frames is 0.1 s.
    for (int i = 0; i < 8; ++i) frame(1.0f / 60);
    EXPECT_LE(trail.pointCount(), 1);
    EXPECT_TRUE(quads().empty());

    // A long flight keeps at most kMaxPoints points.
    trail.time = 10;
    for (int i = 0; i < 3 * TrailRenderer::kMaxPoints; ++i) {
        o.transform().setPosition({float(i % 20), float(i / 20), 0});
        frame(1.0f / 60);
    }
    EXPECT_EQ(trail.pointCount(), TrailRenderer::kMaxPoints);

    // Switched off and on again, it starts afresh.
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(trail.pointCount(), 0);
}

}  // namespace
}  // namespace rb::testing
