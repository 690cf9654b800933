// Destruction, missing references and cloning.
#include "runtime_fixture.h"

namespace rb::testing {
namespace {

using Strings = std::vector<std::string>;

// Both destroy calls fall in the same frame, so the object is still there for the second one. The
// journal must show a single destroyed callback all the same.
TEST_F(RuntimeTest, DestroyHappensAtTheEndOfTheFrameAndRepeatsHaveNoEffect) {
    GameObject& a = object("A");
    probe(a, "a");
    Ref<GameObject> ref(a);
    frame();
    take();
    runtime->destroy(a);
    runtime->destroy(a);
    EXPECT_TRUE(ref);  // still answers until the end of the frame
    frame();
    EXPECT_FALSE(ref);
    const Strings j = take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "a:destroyed"), 1);
    EXPECT_EQ(runtime->activeScene().roots().size(), 0u);
}

TEST_F(RuntimeTest, DelayedDestructionKeepsItsFirstSchedule) {
    GameObject& a = object("A");
    Ref<GameObject> ref(a);
    runtime->destroy(a, 1.0f);
    // If this call replaced the first, the object would be gone after about 6 frames. It is still
    // there after 30 frames, or 0.5 s, and gone after 61, which is just past the 1 s first asked
    // for. The extra frame absorbs rounding in the summed frame times.
    runtime->destroy(a, 0.1f);  // already scheduled: no effect
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_TRUE(ref);
    for (int i = 0; i < 31; ++i) frame();
    EXPECT_FALSE(ref);
}

TEST_F(RuntimeTest, ReferencesToDestroyedThingsReadAsMissingEverywhere) {
    GameObject& a = object("A");
    GameObject& b = object("B");
    Probe& pb = probe(b, "b");
    Probe& pa = probe(a, "a");
    pa.other = &b;
    pa.otherProbe = &pb;
    std::vector<Ref<Probe>> list{Ref<Probe>(pb)};
    // A static outlives the objects and the runtime. It is assigned on a line of its own because
    // an initialiser would run only once if the test were repeated in the same process.
    static Ref<GameObject> aStatic;
    aStatic = &b;
    runtime->destroy(b);
    frame();
    // Nothing here resets the four references. A field, a component reference, a list element and
    // a static must each find out for themselves that the target is gone.
    EXPECT_EQ(pa.other.get(), nullptr);
    EXPECT_EQ(pa.otherProbe.get(), nullptr);
    EXPECT_EQ(list[0].get(), nullptr);
    EXPECT_EQ(aStatic.get(), nullptr);
}

TEST_F(RuntimeTest, DestroyingAComponentLeavesTheObject) {
    GameObject& a = object("A");
    Probe& p = probe(a, "a");
    Ref<Probe> ref(p);
    // The component is passed here, not its object, so only the component goes and the object
    // stays active.
    runtime->destroy(p);
    frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(a.getComponent<Probe>(), nullptr);
    EXPECT_TRUE(a.activeInHierarchy());
}

TEST_F(RuntimeTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject& outside = object("Outside");
    std::string error;
    // In the content, Arm names an object for both fields. For otherProbe the reference resolves
    // to the Probe on that object.
    GameObject* tmpl = runtime->content().addTemplate("Rig", R"({
        "name": "Rig",
        "components": [{"type": "Probe", "label": "root", "other": "Arm", "otherProbe": "Arm"}],
        "children": [{"name": "Arm", "components": [{"type": "Probe", "label": "arm", "count": 3}]}]
    })"_json,
                                                      error);
    ASSERT_TRUE(tmpl) << error;
    // Outside belongs to the scene and not to the template, so this reference is set in code after
    // the template is built.
    tmpl->transform().child(0)->gameObject().getComponent<Probe>()->other = &outside;

    GameObject& copy = runtime->instantiate(*tmpl);
    Probe* root = copy.getComponent<Probe>();
    GameObject& arm = copy.transform().child(0)->gameObject();
    ASSERT_TRUE(root);
    // The copy must point at its own arm. Pointing at the template's arm would let a change made
    // through the copy reach the template.
    EXPECT_EQ(root->other.get(), &arm);
    EXPECT_EQ(root->otherProbe.get(), arm.getComponent<Probe>());
    EXPECT_EQ(arm.getComponent<Probe>()->other.get(), &outside);
    EXPECT_EQ(arm.getComponent<Probe>()->count, 3);
    EXPECT_EQ(copy.name(), "Rig(Clone)");
}

TEST_F(RuntimeTest, InactiveSceneObjectServesAsATemplate) {
    GameObject& popup = object("Popup");
    probe(popup, "popup");
    popup.setActive(false);
    take();
    // Popup was created without a parent, so the parent passed on is null and the copy has none
    // either.
    GameObject& copy = runtime->instantiate(popup, popup.transform().parent());
    EXPECT_FALSE(copy.activeSelf());
    // Copying an inactive object runs no callbacks, not even created. They wait for the first
    // activation below. The copy shares the label popup, so its lines carry that name.
    EXPECT_TRUE(take().empty());
    copy.setActive(true);
    EXPECT_EQ(take(), (Strings{"popup:created", "popup:enabled"}));
}

}  // namespace
}  // namespace rb::testing

namespace rb::testing {
namespace {

// A component with a field of every kind cloning copies: each must arrive as
// a save and a load would give it.
struct Slot {
    Ref<GameObject> target;
    int amount = 0;
    // References inside a list of structs pass through this method, which is how cloning can reach
    // and remap them.
    void reflect(Fields& f) {
        f("target", target);
        f("amount", amount);
    }
};
enum class Mood { Calm, Angry };
// The parameter has no name because only its type matters: it picks the overload for Mood. The
// names stand in the order of the enumerators, Calm first, and must stay so when one is added.
constexpr auto enumNames(Mood) {
    return std::array{"Calm", "Angry"};
}
class Everything final : public Behaviour {
public:
    const char* typeName() const override { return "Everything"; }
    // The same method serves saving and loading, and the mode tells them apart. The order of the
    // calls matters: both must be handled before second, since loading both writes to second too.
    void reflect(Fields& f) override {
        f("number", number);
        f("ratio", ratio, Range{0, 10});
        f("text", text);
        f("where", where);
        f("tint", tint);
        f("mood", mood);
        f("inside", inside);
        f("outside", outside);
        f("probe", probe);
        f("list", list);
        f("slots", slots);
        // A value only saving makes, that loading spreads over two fields.
        Color both = f.mode() == Fields::Mode::Save ? first : Color{-1, -1, -1, -1};
        f("both", both);
        // A load that finds no value leaves the negative red in place, and then neither field is
        // touched. A real colour has a red of at least 0 and goes into both fields.
        if (f.mode() == Fields::Mode::Load && both.r >= 0) first = second = both;
        // Loading this last puts right what both has just overwritten. With first red and second
        // green, both makes the two red, then this line turns second green again.
        f("second", second);
        if (f.mode() == Fields::Mode::Load) ++loads;
    }
    int number = 0;
    float ratio = 0;
    std::string text;
    Vec3 where;
    Color tint;
    Mood mood = Mood::Calm;
    Ref<GameObject> inside, outside;
    Ref<Probe> probe;
    std::vector<Ref<GameObject>> list;
    std::vector<Slot> slots;
    Color first, second;
    // Not reflected, so a copy doesn't take over the template's number and counts its own loads
    // from 0.
    int loads = 0;
};

TEST_F(RuntimeTest, CloneCopiesEveryKindOfFieldAsASaveAndALoadWould) {
    // The fixture registers only Probe. This type must be known before addTemplate meets its name
    // in the content.
    ComponentTypes::shared().add<Everything>("Everything");
    GameObject& outside = object("Outside");
    GameObject& gone = object("Gone");
    std::string error;
    GameObject* tmpl = runtime->content().addTemplate("Kit", R"({
        "name": "Kit",
        "components": [{"type": "Everything"}],
        "children": [{"name": "Part", "components": [{"type": "Probe", "label": "part"}]}]
    })"_json,
                                                      error);
    ASSERT_TRUE(tmpl) << error;
    GameObject& part = tmpl->transform().child(0)->gameObject();
    Everything& e = *tmpl->getComponent<Everything>();
    e.number = 7;
    e.ratio = 2.5f;
    // Such a text lives on the heap, so a copy has to get storage of its own.
    e.text = "a text long enough not to fit in a short string";
    e.where = {1, 2, 3};
    e.tint = {0.1f, 0.2f, 0.3f, 0.4f};
    e.mood = Mood::Angry;
    e.inside = &part;
    e.outside = &outside;
    e.probe = part.getComponent<Probe>();
    e.list = {Ref<GameObject>(&part), Ref<GameObject>(&outside), Ref<GameObject>(&gone)};
    e.slots = {Slot{Ref<GameObject>(&part), 4}, Slot{Ref<GameObject>(&outside), 5}};
    e.first = {1, 0, 0, 1};
    e.second = {0, 1, 0, 1};
    // Destroyed only after the list was filled, so the template holds a dead reference when it is
    // cloned. The copy must keep that place in the list, as the size of 3 checks.
    runtime->destroy(gone);
    frame();

    for (int copies = 0; copies < 2; ++copies) {  // the second from kept room
        GameObject& copy = runtime->instantiate(*tmpl);
        Everything& c = *copy.getComponent<Everything>();
        GameObject& copiedPart = copy.transform().child(0)->gameObject();
        EXPECT_EQ(c.number, 7);
        EXPECT_EQ(c.ratio, 2.5f);
        EXPECT_EQ(c.text, e.text);
        EXPECT_EQ(c.where, (Vec3{1, 2, 3}));
        EXPECT_EQ(c.tint, e.tint);
        EXPECT_EQ(c.mood, Mood::Angry);
        EXPECT_EQ(c.inside.get(), &copiedPart);
        EXPECT_EQ(c.outside.get(), &outside);
        EXPECT_EQ(c.probe.get(), copiedPart.getComponent<Probe>());
        ASSERT_EQ(c.list.size(), 3u);
        EXPECT_EQ(c.list[0].get(), &copiedPart);
        EXPECT_EQ(c.list[1].get(), &outside);
        EXPECT_EQ(c.list[2].get(), nullptr);  // destroyed: reads as missing
        ASSERT_EQ(c.slots.size(), 2u);
        EXPECT_EQ(c.slots[0].target.get(), &copiedPart);
        EXPECT_EQ(c.slots[0].amount, 4);
        EXPECT_EQ(c.slots[1].target.get(), &outside);
        // Saving gave both = first; loading spread it, then second came after.
        EXPECT_EQ(c.first, (Color{1, 0, 0, 1}));
        EXPECT_EQ(c.second, (Color{0, 1, 0, 1}));
        EXPECT_EQ(c.loads, 1);  // its loading hooks ran once
    }
}

}  // namespace
}  // namespace rb::testing
