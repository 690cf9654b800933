// The frame's draw list: which renderers draw, in what order, and the overlays.
#include "platform/render/line_renderer.h"
#include "platform/render/text_mesh.h"
#include "render_fixture.h"

namespace rb::testing {
namespace {

// Each sprite's red channel names it, so the order of the quads reads as a list.
TEST_F(RenderTest, RenderersDrawBySortingOrderThenHierarchyOrder) {
    camera();
    auto tagged = [&](GameObject& o, int order, float id) -> SpriteRenderer& {
        SpriteRenderer& s = sprite(o, "Test100x100", order);
        s.setColor({id, 0, 0, 1});
        return s;
    };
    GameObject& a = object("A");
    tagged(a, 5, 1);
    tagged(object("B"), -1, 2);
    tagged(object("C"), 5, 3);
    tagged(object("D", &a.transform()), 0, 4);
    GameObject& kept = object("Kept");
    tagged(kept, 0, 5);
    runtime->keepAcrossLoads(kept);
    tagged(object("E"), 0, 6);
    GameObject& hidden = object("Hidden");
    tagged(hidden, 0, 7);
    hidden.setActive(false);
    tagged(object("Off"), 0, 8).setEnabled(false);

    frame();
    std::vector<float> order;
    for (const DrawQuad& q : quads()) order.push_back(q.tint.r);
    // Persistent objects come after the active scene's, at the same sorting order.
    EXPECT_EQ(order, (std::vector<float>{2, 4, 6, 5, 1, 3}));
}

TEST_F(RenderTest, OverlaysDrawAfterTheWorldInOrderUntilRemoved) {
    camera();
    sprite(object("World"), "Test100x100");
    std::vector<std::string> calls;
    const int first = render.addOverlay([&](DrawList& list) {
        calls.push_back("first");
        list.add(DrawText{"hud"});
    });
    int second = 0;
    second = render.addOverlay([&](DrawList&) {
        calls.push_back("second");
        render.removeOverlay(second);  // a drawer may remove itself mid-pass
    });
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    ASSERT_EQ(drawn().commands().size(), 2u);
    EXPECT_EQ(drawn().commands()[0].kind, DrawCommand::Kind::Quad);
    EXPECT_EQ(drawn().commands()[1].kind, DrawCommand::Kind::Text);
    frame();
    render.removeOverlay(first);
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "first"}));
}

TEST_F(RenderTest, HeadlessFramesBuildNoList) {
    camera();
    sprite(object("World"), "Test100x100");
    render.drawingEnabled = false;
    frame();
    EXPECT_TRUE(drawn().commands().empty());
    render.drawingEnabled = true;
    frame();
    EXPECT_EQ(drawn().commands().size(), 1u);
}

TEST_F(RenderTest, LinesAndTextAreProjectedIntoWindowPixels) {
    camera();
    GameObject& o = object("Rope");
    o.transform().setPosition({1, 1, 0});
    auto& line = o.addComponent<LineRenderer>();
    line.positions = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}};
    line.useWorldSpace = false;
    line.setColor({0, 1, 0, 1});
    frame();
    ASSERT_EQ(drawn().commands().size(), 1u);
    const DrawLine& l = drawn().line(0);
    ASSERT_EQ(l.points.size(), 3u);
    expectNear(l.points[0], {1000, 500}, "start");
    expectNear(l.points[2], {1080, 460}, "end");
    EXPECT_NEAR(l.width, 4, 1e-4f);  // 0.1 world units

    // Tapering: a quad per segment, as wide as the line at each end.
    line.endWidth = 0.3f;
    frame();
    ASSERT_EQ(drawn().commands().size(), 2u);
    const DrawQuad& seg = drawn().quad(0);
    expectNear(seg.corners[0], {1000, 498}, "first segment, start edge");
    expectNear(seg.corners[1], {1080, 500 - 0.5f * (4 + (12 - 4) * 2 / 3.0f)}, "segment end");
    runtime->destroy(o);

    GameObject& label = object("Label");
    label.transform().setPosition({-2, 3, 0});
    label.transform().setLocalScale({2, 2, 1});
    auto& text = label.addComponent<TextMesh>();
    text.text = "+10";
    text.alignment = TextAlignment::Left;
    frame();
    frame();
    ASSERT_EQ(drawn().commands().size(), 1u);
    const DrawText& t = drawn().text(0);
    EXPECT_EQ(t.text, "+10");
    EXPECT_NEAR(t.pixelSize, 80, 1e-3f);  // one world unit, doubled by the scale
    EXPECT_EQ(t.align, TextAlign::Left);
    expectNear(t.topLeft, {880, 380}, "text box");
    EXPECT_NEAR(t.size.y, 80, 1e-3f);
}

// A rope piece's line joins its own and a sibling's local positions: they are
// points of the parent's space, wherever the piece itself is turned.
TEST_F(RenderTest, LinesInParentSpaceFollowTheParentNotTheObject) {
    camera();
    GameObject& rope = object("Rope");
    rope.transform().setPosition({1, 1, 0});
    GameObject& piece = object("rope_0", &rope.transform());
    piece.transform().setLocalPosition({5, 5, 0});
    piece.transform().setLocalEulerAngles({0, 0, 90});
    auto& line = piece.addComponent<LineRenderer>();
    line.positions = {{0, 0, 0}, {2, 0, 0}};
    line.useWorldSpace = false;
    line.inParentSpace = true;
    frame();
    ASSERT_EQ(drawn().commands().size(), 1u);
    expectNear(drawn().line(0).points[0], {1000, 500}, "the parent's origin");
    expectNear(drawn().line(0).points[1], {1080, 500}, "along the parent's x axis");
    // A root's parent space is the world.
    piece.transform().setParent(nullptr);
    frame();
    expectNear(drawn().line(0).points[0], {960, 540}, "the world's origin");
}

}  // namespace
}  // namespace rb::testing
