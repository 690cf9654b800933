// Pressing and clicking buttons through the real pointer path.
#include "platform/ui/widget_painter.h"
#include "ui_fixture.h"

namespace rb::testing {
namespace {

using Strings = std::vector<std::string>;

// Every case starts from the same two overlapping buttons, changes one thing in arrange, and
// clicks a point that lies on both. The names in clicked are the whole expected result, so an
// empty list means that the press was taken without any button reacting.
TEST_F(UiTest, TheTopmostActiveWidgetTakesThePress) {
    struct Case {
        const char* name;
        std::function<void(GameObject& root, Button& under, Button& over)> arrange;
        Strings clicked;
    };
    const Case cases[] = {
        {"later sibling is on top", [](GameObject&, Button&, Button&) {}, {"Over"}},
        {"inactive widget is skipped",
         [](GameObject&, Button&, Button& over) { over.gameObject().setActive(false); },
         {"Under"}},
        {"a disabled button whose image is no raycast target lets presses through",
         [](GameObject&, Button&, Button& over) {
             // Both switches are needed for this case: the button component is disabled and its
             // image stops being a raycast target, so nothing on Over is left to take the press.
             // The next case leaves the image as it is, and there the press goes no further.
             over.setEnabled(false);
             over.gameObject().getComponent<UIImage>()->raycastTarget = false;
         },
         {"Under"}},
        {"non-interactable button swallows the press",
         [](GameObject&, Button&, Button& over) { over.interactable = false; },
         {}},
        {"a covering image blocks what is under it",
         [this](GameObject& root, Button&, Button&) {
             // Added to the root after both buttons, so it lies above them. It has no button of
             // its own, and neither button below it gets the click.
             panel("Cover", root, {500, 500});
         },
         {}},
        {"an image that is no raycast target lets the press through",
         [this](GameObject& root, Button&, Button&) {
             // The same covering panel as in the case before, with only raycastTarget changed, so
             // the different result comes from that flag alone.
             panel("Glass", root, {500, 500}).getComponent<UIImage>()->raycastTarget = false;
         },
         {"Over"}},
        {"a press on a button's child reaches the button",
         [this](GameObject&, Button&, Button& over) {
             panel("Icon", over.gameObject(), {500, 500}, {20, 20});
         },
         {"Over"}},
        {"a canvas of higher sorting order is on top",
         [this](GameObject&, Button&, Button&) {
             GameObject& top = canvas("Popup", 5);
             // Stands at the position of Under on a canvas of order 5, so the press that Over
             // would win goes to this button instead.
             button("Popup", top, {500, 500});
         },
         {"Popup"}},
        {"hierarchy order decides between canvases of equal order",
         [this](GameObject& root, Button&, Button&) {
             GameObject& behind = canvas("Behind", -1);
             button("Behind", behind, {500, 500});
             (void)root;
         },
         {"Over"}},
    };
    for (const Case& c : cases) {
        // The buttons of the previous case would still overlap the clicked point, so each case
        // builds its scene anew.
        clearScene();
        GameObject& root = canvas();
        Button& under = button("Under", root, {500, 500});
        Button& over = button("Over", root, {520, 500});
        c.arrange(root, under, over);
        // x 510 is midway between the two centres at 500 and 520, so the press is on both buttons
        // and the stacking order decides.
        click(ref({510, 500}));
        EXPECT_EQ(clicks, c.clicked) << c.name;
    }
}

// Runs through one growing list of clicks: the checks compare the whole list, so a click that
// should have been cancelled shows up in a later check too.
TEST_F(UiTest, AClickNeedsPressAndReleaseOnTheSameButton) {
    GameObject& root = canvas();
    Button& a = button("A", root, {300, 300});
    button("B", root, {700, 300});
    const Vec2 onA = ref({300, 300}), onB = ref({700, 300}), nowhere = ref({1500, 900});

    press(onA);
    move(onB);
    release(onB);
    EXPECT_TRUE(clicks.empty()) << "pressed on A, released on B";

    // Two ways to release on A without having pressed it: the press began on B, or on no widget at
    // all.
    press(onB);
    release(onA);
    press(nowhere);
    release(onA);
    EXPECT_TRUE(clicks.empty()) << "released on A without pressing it";

    // The press stays with A while the pointer is away; held() only tells whether the pointer is
    // over it at the moment. That is why it turns false and then true again without a new press.
    press(onA);
    move(nowhere);
    EXPECT_FALSE(a.held()) << "drawn released while the pointer is off it";
    move(onA);
    EXPECT_TRUE(a.held());
    release(onA);
    EXPECT_EQ(clicks, (Strings{"A"})) << "leaving and coming back still clicks";

    // Down and up within one frame.
    send(InputEvent::Kind::PointerDown, onA);
    // Both events are sent before the one frame() call, so the button has to handle them one by
    // one; looking only at the pointer's state at the end of the frame would miss the click.
    send(InputEvent::Kind::PointerUp, onA);
    frame();
    EXPECT_EQ(clicks, (Strings{"A", "A"}));

    // Becoming non-interactable or inactive while held cancels the click.
    press(onA);
    // Set back to true only after the release, so the button is non-interactable at the moment the
    // click would happen.
    a.interactable = false;
    release(onA);
    a.interactable = true;
    press(onA);
    // The object is active again before the release, so looking at its state at that point would
    // still allow the click. Going inactive must itself end the hold.
    a.gameObject().setActive(false);
    a.gameObject().setActive(true);
    release(onA);
    EXPECT_EQ(clicks, (Strings{"A", "A"}));
}

// Reads the pointer the way the aiming controller does.
class PointerReader : public Behaviour {
public:
    const char* typeName() const override { return "PointerReader"; }
    void onUpdate() override {
        const Input& in = Input::current();
        if (in.pointerPressed()) seen.push_back("pressed");
        if (in.pointerReleased()) seen.push_back("released");
    }
    // One entry for each update that sees the edge, so an edge reported for two frames would show
    // as a repeated word.
    std::vector<std::string> seen;
};

// The button takes the click, yet the press and the release stay visible to behaviours that read
// Input directly. Game code that must ignore presses on widgets has to check for that itself.
TEST_F(UiTest, APressOnAButtonIsStillAPressForGameCode) {
    GameObject& root = canvas();
    button("Pause", root, {960, 540});
    PointerReader& reader = object("Archer").addComponent<PointerReader>();
    click(ref({960, 540}));
    EXPECT_EQ(clicks, (Strings{"Pause"}));
    EXPECT_EQ(reader.seen, (Strings{"pressed", "released"}));
}

// Counts taps on its object.
class TapCounter : public Behaviour {
public:
    const char* typeName() const override { return "TapCounter"; }
    void onTapped() override { ++taps; }
    int taps = 0;
};

TEST_F(UiTest, APressOnAUiRectangleTapsItsObject) {
    GameObject& root = canvas();
    // Centred and as large as the reference canvas, so it covers any reference point the test
    // clicks.
    GameObject& overlay = panel("Intro", root, {960, 540}, {1920, 1080});
    TapCounter& counter = overlay.addComponent<TapCounter>();
    GameObject& world = object("Crate");
    TapCounter& behind = world.addComponent<TapCounter>();
    // Answers with the crate for every point, so the crate's count staying at 0 shows that the
    // overlay was preferred, not that the click missed the crate.
    input->addTapResolver([&](Vec2) { return &world; });  // physics comes after the UI

    click(ref({100, 100}));
    EXPECT_EQ(counter.taps, 1);
    EXPECT_EQ(behind.taps, 0);
    // With the overlay inactive the same point has no UI rectangle left, and the tap falls through
    // to the resolver.
    overlay.setActive(false);
    click(ref({100, 100}));
    EXPECT_EQ(counter.taps, 1);
    EXPECT_EQ(behind.taps, 1);
}

TEST_F(UiTest, ClicksPlayTheirSoundThenBindingsThenListeners) {
    std::vector<std::string> order;
    // The player is shared by all buttons and holds a reference to the local list, so it is
    // replaced with an empty one before the test ends.
    Button::setSoundPlayer([&](const std::string& s) { order.push_back("sound " + s); });
    GameObject& root = canvas();
    Button& b = button("Go", root, {960, 540});
    b.clickSound = "ClickSound";
    // Listeners already on the button are removed so that only the two below take part.
    b.onClick().removeAll();
    const int first = b.onClick().add([&] { order.push_back("first"); });
    b.onClick().add([&] { order.push_back("second"); });
    click(ref({960, 540}));
    // The second click has neither the first listener nor a sound name, so it adds just one more
    // "second" to the list.
    b.onClick().remove(first);
    b.clickSound.clear();
    click(ref({960, 540}));
    Button::setSoundPlayer({});
    EXPECT_EQ(order, (Strings{"sound ClickSound", "first", "second", "second"}));
}

TEST_F(UiTest, BindingsFromContentRunTheNamedOperation) {
    std::string error;
    GameObject* tmpl = runtime->content().addTemplate("Hud", R"({
        "name": "Hud", "components": [{"type": "Canvas"}],
        "children": [
          {"name": "Manager", "components": [{"type": "Probe", "label": "manager"}]},
          {"name": "ByObject", "position": [300, 300],
           "components": [{"type": "UIRect", "size": [100, 100]}, {"type": "Image"},
                          {"type": "Button", "onClick": [{"target": "Manager", "operation": "Ping"}]}]},
          {"name": "ByComponent", "position": [600, 300],
           "components": [{"type": "UIRect"}, {"type": "Image"},
                          {"type": "Button", "onClick": [
                              {"target": {"ref": "Manager", "component": "Probe"}, "operation": "Ping"},
                              {"target": "Manager", "operation": "Nope"}]}]}
        ]
    })"_json,
                                                      error);
    ASSERT_TRUE(tmpl) << error;
    GameObject& hud = runtime->instantiate(*tmpl);
    // The template's label is "manager". Renaming only the instance's probe makes "copy:Ping"
    // proof that the binding reached the instance and not the template.
    hud.findChild("Manager")->getComponent<Probe>()->label = "copy";
    // Keeps only the Ping entries of what take() returns. The second check expects a single Ping
    // again, so it relies on take() handing out each entry once.
    auto pings = [this] {
        Strings j = take();
        std::erase_if(j, [](const std::string& s) { return s.find("Ping") == std::string::npos; });
        return j;
    };

    click(ref({300, 300}));
    EXPECT_EQ(pings(), (Strings{"copy:Ping"}));

    // The copy's bindings point into the copy, and a missing operation is
    // named in the log without stopping the others.
    click(ref({600, 300}));
    EXPECT_EQ(pings(), (Strings{"copy:Ping"}));
    EXPECT_TRUE(runtime->log().contains("Button 'ByComponent'"));
    EXPECT_TRUE(runtime->log().contains("'Nope'"));
}

TEST_F(UiTest, ButtonsLookDisabledAndPressedWithoutChangingTheirFields) {
    GameObject& root = canvas();
    Button& b = button("B", root, {960, 540}, {200, 100});
    UIImage& image = *b.gameObject().getComponent<UIImage>();
    image.setColor({1, 1, 1, 1});
    // Draws into a new list on each call and returns the first quad, which is the button's image
    // because nothing else on the canvas draws.
    auto drawnQuad = [&] {
        DrawList list;
        ui->draw(list);
        return list.quad(0);
    };
    b.interactable = false;
    // The image is white, so the drawn tint is exactly the state's tint. The image's own colour
    // must stay white, or the button would remain tinted once it is enabled again.
    EXPECT_EQ(drawnQuad().tint, kDisabledTint);
    EXPECT_EQ(image.color(), (Color{1, 1, 1, 1}));

    b.interactable = true;
    press(ref({960, 540}));
    const DrawQuad held = drawnQuad();
    EXPECT_EQ(held.tint, kPressedTint);
    // Corners 0 and 1 are the two ends of the top edge. While held, the 200 wide button is drawn
    // 190 wide; after the release it is back to 200.
    EXPECT_FLOAT_EQ(held.corners[1].x - held.corners[0].x, 200 * 0.95f);
    release(ref({960, 540}));
    EXPECT_FLOAT_EQ(drawnQuad().corners[1].x - drawnQuad().corners[0].x, 200);
}

TEST_F(UiTest, ScriptsPressAButtonAtTheCentreTheUiReports) {
    GameObject& root = canvas();
    GameObject& group = object("Group", &root.transform());
    group.transform().setPosition({400, 200, 0});
    group.transform().setLocalScale({2, 2, 1});
    GameObject& o = panel("Restart", group, {0, 0}, {50, 50});
    // Puts the pivot, which is the panel's bottom left corner, on the group's position {400, 200}.
    // The group's scale of 2 makes the 50 unit panel 100 units wide, so its centre is at {450,
    // 250}.
    o.transform().setLocalPosition({0, 0, 0});
    o.getComponent<UIRect>()->pivot = {0, 0};  // centre is 50 canvas units up and right
    o.addComponent<Button>().onClick().add([this] { clicks.push_back("Restart"); });
    Button& b = *o.getComponent<Button>();

    // The reported centre counts y from the top of the reference canvas, so canvas y 250 becomes
    // 830.
    EXPECT_EQ(ui->findButtonCenter(b), (Vec2{450, 1080 - 250}));
    // The scale is 1280 / 1920 = 2/3, so the canvas is 720 pixels high with bars of 152. The
    // centre is then drawn near window {300, 705}, while its reference position stays the same.
    runtime->setScreenSize(1280, 1024);  // letterboxed top and bottom
    click(ui->findButtonCenter(b));
    EXPECT_EQ(clicks, (Strings{"Restart"}));
    EXPECT_EQ(ui->buttonCenterInWindow(b), window(ui->findButtonCenter(b)));
}

}  // namespace
}  // namespace rb::testing
