// Destruction, missing references and cloning.
#include "runtime_fixture.h"

namespace rb::testing {
namespace {

using Strings = std::vector<std::string>;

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
    static Ref<GameObject> aStatic;
    aStatic = &b;
    runtime->destroy(b);
    frame();
    EXPECT_EQ(pa.other.get(), nullptr);
    EXPECT_EQ(pa.otherProbe.get(), nullptr);
    EXPECT_EQ(list[0].get(), nullptr);
    EXPECT_EQ(aStatic.get(), nullptr);
}

TEST_F(RuntimeTest, DestroyingAComponentLeavesTheObject) {
    GameObject& a = object("A");
    Probe& p = probe(a, "a");
    Ref<Probe> ref(p);
    runtime->destroy(p);
    frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(a.getComponent<Probe>(), nullptr);
    EXPECT_TRUE(a.activeInHierarchy());
}

TEST_F(RuntimeTest, CloneRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject& outside = object("Outside");
    std::string error;
    GameObject* tmpl = runtime->content().addTemplate("Rig", R"({
        "name": "Rig",
        "components": [{"type": "Probe", "label": "root", "other": "Arm", "otherProbe": "Arm"}],
        "children": [{"name": "Arm", "components": [{"type": "Probe", "label": "arm", "count": 3}]}]
    })"_json,
                                                      error);
    ASSERT_TRUE(tmpl) << error;
    tmpl->transform().child(0)->gameObject().getComponent<Probe>()->other = &outside;

    GameObject& copy = runtime->instantiate(*tmpl);
    Probe* root = copy.getComponent<Probe>();
    GameObject& arm = copy.transform().child(0)->gameObject();
    ASSERT_TRUE(root);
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
    GameObject& copy = runtime->instantiate(popup, popup.transform().parent());
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_TRUE(take().empty());
    copy.setActive(true);
    EXPECT_EQ(take(), (Strings{"popup:created", "popup:enabled"}));
}

}  // namespace
}  // namespace rb::testing
