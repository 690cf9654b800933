// What the UI draws: canvas fitting, fills, slicing, text and clipping.
#include "platform/render/picture_library.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace rb::testing {
namespace {

// Runs one draw pass into a new list, so the result shows the widgets as they are at the time of
// the call and holds nothing from earlier passes.
DrawList drawn(UISystem& ui) {
    DrawList list;
    ui.draw(list);
    return list;
}

// Compares with a tolerance because the positions have been through float scaling and offsets;
// what names the case in a failure.
void expectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST(CanvasMappingTest, ReferencePixelsFitTheWindowUniformlyAndCentred) {
    struct Case {
        int w, h;
        float scale;
        Vec2 topLeftOfCanvas;  // window pixels of reference (0, 0)
    };
    // The scale is the smaller of width / 1920 and height / 1080, and the space left over is split
    // evenly. For 1080x1080 it is 0.5625, the canvas becomes 607.5 pixels high, and half of the
    // remaining 472.5 gives the bar of 236.25.
    const Case cases[] = {
        {1920, 1080, 1, {0, 0}},
        {1280, 720, 2.0f / 3, {0, 0}},
        {2400, 1080, 1, {240, 0}},            // wider: bars left and right
        {1080, 1080, 0.5625f, {0, 236.25f}},  // narrower: bars top and bottom
        {3840, 2160, 2, {0, 0}},
    };
    for (const Case& c : cases) {
        const CanvasMapping m = CanvasMapping::fit({1920, 1080}, c.w, c.h);
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_FLOAT_EQ(m.scale, c.scale) << what;
        expectNear(m.referenceTopLeftToWindow({0, 0}), c.topLeftOfCanvas, what);
        expectNear(m.referenceTopLeftToWindow({1920, 1080}),
                   c.topLeftOfCanvas + Vec2{1920, 1080} * c.scale, what);
        // Screen points (y up) come back to the canvas point they show.
        expectNear(m.screenToCanvas(m.canvasToScreen({300, 200})), {300, 200}, what);
        // A bar offset or y flip applied in only one direction would keep the point from coming
        // back to where it started.
        expectNear(m.windowToCanvas(m.canvasToWindow({300, 200})), {300, 200}, what);
    }
}

TEST_F(UiTest, WidgetsDrawAndHitWhereTheLetterboxedCanvasPutsThem) {
    runtime->setScreenSize(2400, 1080);
    GameObject& root = canvas();
    GameObject& corner = panel("Corner", root, {0, 0}, {100, 100});
    // The panel now spans canvas 0..100 on both axes. The 2400 wide window has bars of 240, so the
    // panel appears at window x 240..340, and flipping y puts it at 980..1080.
    corner.getComponent<UIRect>()->pivot = {0, 0};
    const DrawList list = drawn(*ui);
    ASSERT_EQ(list.commands().size(), 1u);
    const DrawQuad& q = list.quad(0);
    expectNear(q.corners[0], {240, 980}, "top left");
    expectNear(q.corners[2], {340, 1080}, "bottom right");
    // The window pixel just inside the bar hits it; the bar itself does not.
    EXPECT_EQ(ui->hitTest({250, 10}), &corner);
    // hitTest counts y from the bottom, so 10 is within the panel's height in both checks and x
    // alone decides: 230 still lies in the 240 wide bar.
    EXPECT_EQ(ui->hitTest({230, 10}), nullptr);
}

TEST_F(UiTest, FillAmountCutsTheQuadAndItsTextureTogether) {
    GameObject& root = canvas();
    GameObject& o = panel("Bar", root, {0, 0}, {200, 100});
    o.getComponent<UIRect>()->pivot = {0, 0};
    UIImage& image = *o.getComponent<UIImage>();
    // Window y is 1080 - canvas y.
    struct Case {
        FillMethod method;
        float amount;
        Vec2 topLeft, bottomRight;  // window pixels of the single quad
        Vec2 uvTopLeft, uvBottomRight;
    };
    // Horizontal fill grows from the left and vertical fill from the bottom. An amount of 0.4
    // keeps 40 of the 100 units, so the top edge drops to 1040 and the texture starts at v 0.6,
    // which leaves the picture cut and not squeezed.
    const Case cases[] = {
        {FillMethod::Horizontal, 1, {0, 980}, {200, 1080}, {0, 0}, {1, 1}},
        {FillMethod::Horizontal, 0.25f, {0, 980}, {50, 1080}, {0, 0}, {0.25f, 1}},
        {FillMethod::Vertical, 0.4f, {0, 1040}, {200, 1080}, {0, 0.6f}, {1, 1}},
        {FillMethod::Horizontal, 7, {0, 980}, {200, 1080}, {0, 0}, {1, 1}},  // limited to 1
    };
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillAmount = c.amount;
        const DrawList list = drawn(*ui);
        ASSERT_EQ(list.commands().size(), 1u);
        const DrawQuad& q = list.quad(0);
        const std::string what = std::to_string(c.amount);
        expectNear(q.corners[0], c.topLeft, what + " top left");
        expectNear(q.corners[2], c.bottomRight, what + " bottom right");
        expectNear(q.uv[0], c.uvTopLeft, what + " uv top left");
        expectNear(q.uv[2], c.uvBottomRight, what + " uv bottom right");
    }

    // An empty fill adds no command at all, not a quad of zero width.
    image.fillAmount = 0;
    EXPECT_TRUE(drawn(*ui).commands().empty());

    // Radial: a quarter is the top right quarter of the rectangle.
    image.fillMethod = FillMethod::Radial360;
    // The quads of a radial fill start at the centre: corner 0 is the middle of the rectangle and
    // corner 2 the outer corner, unlike the top left and bottom right of the straight fills.
    image.fillAmount = 0.25f;
    DrawList list = drawn(*ui);
    ASSERT_EQ(list.commands().size(), 1u);
    expectNear(list.quad(0).corners[0], {100, 1030}, "centre");
    expectNear(list.quad(0).corners[2], {200, 980}, "corner");
    expectNear(list.quad(0).uv[2], {1, 0}, "corner uv");
    // 0.6 of a turn is 216 degrees: two whole quarters and 36 degrees of the third, which is 0.2
    // pi. The tangent is about 0.727, so the cutting edge meets the bottom side at x 100 - 72.7 =
    // 27.3. It is scaled by the half width of 100 although the half height is only 50.
    image.fillAmount = 0.6f;
    list = drawn(*ui);
    ASSERT_EQ(list.commands().size(), 3u);  // two whole quarters and a part
    // 36 degrees past six o'clock, measured in the rectangle's own proportions.
    expectNear(list.quad(2).corners[3], {100 - 100 * std::tan(0.2f * kPi), 1080}, "edge");
}

TEST_F(UiTest, SlicedImagesKeepTheirBordersAndShownPictureWins) {
    PictureLibrary& library = PictureLibrary::shared();
    const int frame = library.add("ui-test-frame", Image(40, 20));
    // The borders are in picture pixels: 10 at the left and right, 5 at the top and bottom. They
    // keep that size on screen here, however large the rectangle is.
    library.setBorder(frame, 10, 5, 10, 5);
    const int other = library.add("ui-test-other", Image(4, 4));

    GameObject& root = canvas();
    GameObject& o = panel("Window", root, {0, 0}, {400, 200});
    o.getComponent<UIRect>()->pivot = {0, 0};
    UIImage& image = *o.getComponent<UIImage>();
    image.picture = Picture("ui-test-frame");
    image.type = ImageType::Sliced;

    DrawList list = drawn(*ui);
    ASSERT_EQ(list.commands().size(), 9u);
    // The 5 pixel border is a quarter of the 20 pixel high picture, so the bottom row starts at v
    // 0.75.
    const DrawQuad& corner = list.quad(0);  // bottom left piece
    EXPECT_EQ(corner.picture, frame);
    expectNear(corner.corners[0], {0, 1075}, "corner top left");
    expectNear(corner.corners[2], {10, 1080}, "corner bottom right");
    expectNear(corner.uv[0], {0, 0.75f}, "corner uv");
    // Piece 4 is the middle one of the three by three. It takes what the borders leave of the 400
    // x 200 rectangle, 380 x 190, and its texture starts at 10 / 40 and 5 / 20, both 0.25.
    const DrawQuad& middle = list.quad(4);
    expectNear(middle.corners[0], {10, 885}, "middle top left");
    expectNear(middle.corners[2], {390, 1075}, "middle bottom right");
    expectNear(middle.uv[0], {0.25f, 0.25f}, "middle uv");

    // The image type is still Sliced; the single quad comes from the override picture having no
    // borders.
    image.overridePicture = Picture("ui-test-other");  // no borders: one piece
    list = drawn(*ui);
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.quad(0).picture, other);
}

TEST_F(UiTest, TextIsLaidOutInItsRectangleAtTheCanvasScale) {
    // Half the reference size, so every length is halved. The label spans canvas x 760..1160 with
    // its top at y 590, which gives window x 380 and y (1080 - 590) / 2 = 245.
    runtime->setScreenSize(960, 540);
    GameObject& root = canvas();
    GameObject& label = object("Label", &root.transform());
    label.transform().setPosition({960, 540, 0});
    label.addComponent<UIRect>().size = {400, 100};
    Text& text = label.addComponent<Text>();
    text.text = "Level 1";
    text.fontSize = 60;
    text.outline = 4;
    // The alignment is handed on with the text, and the drawn box stays the full 200 x 50
    // rectangle; it is not moved or shrunk to the words.
    text.alignment = TextAlignment::Left;
    const DrawList list = drawn(*ui);
    ASSERT_EQ(list.commands().size(), 1u);
    const DrawText& d = list.text(0);
    EXPECT_EQ(d.text, "Level 1");
    expectNear(d.topLeft, {380, 245}, "top left");
    expectNear(d.size, {200, 50}, "size");
    EXPECT_FLOAT_EQ(d.pixelSize, 30);
    EXPECT_FLOAT_EQ(d.outline, 2);
    EXPECT_EQ(d.align, TextAlign::Left);

    text.setColor({1, 1, 1, 0});  // faded out entirely
    // Text with zero alpha adds no command, so it is left out of the list altogether.
    EXPECT_TRUE(drawn(*ui).commands().empty());
}

// Each visible panel has its own colour, so the tints give the drawing order. The blue panel is
// created first but drawn last, because its canvas has the higher order; within the back canvas
// the parent comes before its child.
TEST_F(UiTest, DrawingFollowsHierarchyOrderAndSkipsInactiveObjects) {
    GameObject& back = canvas("Back", 0);
    GameObject& front = canvas("Front", 2);
    panel("FrontPanel", front, {100, 100}).getComponent<UIImage>()->setColor({0, 0, 1, 1});
    GameObject& parent = panel("Parent", back, {100, 100});
    parent.getComponent<UIImage>()->setColor({1, 0, 0, 1});
    panel("Child", parent, {100, 100}).getComponent<UIImage>()->setColor({0, 1, 0, 1});
    panel("Hidden", back, {100, 100}).setActive(false);

    const DrawList list = drawn(*ui);
    ASSERT_EQ(list.commands().size(), 3u);
    EXPECT_EQ(list.quad(0).tint, (Color{1, 0, 0, 1}));
    EXPECT_EQ(list.quad(1).tint, (Color{0, 1, 0, 1}));
    EXPECT_EQ(list.quad(2).tint, (Color{0, 0, 1, 1}));
}

TEST_F(UiTest, AScrollViewHidesAndCutsContentOutsideItsViewport) {
    GameObject& root = canvas();
    GameObject& viewport = object("Viewport", &root.transform());
    viewport.transform().setPosition({500, 500, 0});
    viewport.addComponent<UIRect>().size = {200, 100};  // x 400..600
    ScrollView& view = viewport.addComponent<ScrollView>();
    GameObject& content = object("Content", &viewport.transform());
    content.addComponent<UIRect>().size = {1000, 100};
    view.content = Ref<Transform>(content.transform());
    GameObject& half =
        panel("HalfIn", content, {550, 500}, {100, 100});  // x 500..600... cut at 600
    // Leaves 530..600 inside the viewport, 70 of the panel's 100 units, so the texture has to end
    // at u 0.7.
    half.transform().setPosition({580, 500, 0});           // x 530..630
    // Spans x 850..950, wholly outside the viewport, so it adds no command and only the cut panel
    // is drawn.
    panel("Out", content, {900, 500}, {100, 100});

    const DrawList list = drawn(*ui);
    ASSERT_EQ(list.commands().size(), 1u);
    const DrawQuad& q = list.quad(0);
    expectNear(q.corners[0], {530, 530}, "top left");
    expectNear(q.corners[2], {600, 630}, "bottom right cut at the viewport");
    expectNear(q.uv[2], {0.7f, 1}, "texture cut along");
    // Hidden parts take no presses either.
    EXPECT_EQ(ui->hitTest({560, 500}), &half);
    // 620 is inside the panel's own rectangle, which ends at 630, but past the viewport's edge at
    // 600.
    EXPECT_EQ(ui->hitTest({620, 500}), nullptr);
    // Where no panel covers the viewport, the object with the scroll view takes the press itself.
    EXPECT_EQ(ui->hitTest({450, 500}), &viewport);
}

}  // namespace
}  // namespace rb::testing
