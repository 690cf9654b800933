// The callback order that behaviours rely on.
#include <algorithm>

#include "runtime_fixture.h"

namespace rb::testing {
namespace {

using Strings = std::vector<std::string>;

bool before(const Strings& j, const std::string& a, const std::string& b) {
    const auto ia = std::find(j.begin(), j.end(), a);
    const auto ib = std::find(j.begin(), j.end(), b);
    return ia != j.end() && ib != j.end() && ia < ib;
}

TEST_F(RuntimeTest, SpawnRunsCreatedAndEnabledBeforeReturningParentFirst) {
    std::string error;
    GameObject* tmpl = runtime->content().addTemplate("Pair", R"({
        "name": "Parent", "components": [{"type": "Probe", "label": "parent"}],
        "children": [{"name": "Child", "components": [{"type": "Probe", "label": "child"}]}]
    })"_json,
                                                      error);
    ASSERT_TRUE(tmpl) << error;

    GameObject& copy = runtime->instantiate(*tmpl);
    EXPECT_EQ(take(),
              (Strings{"parent:created", "parent:enabled", "child:created", "child:enabled"}));
    EXPECT_EQ(copy.name().rfind("Parent", 0), 0u);
    EXPECT_TRUE(copy.activeInHierarchy());

    frame();
    const Strings j = take();
    EXPECT_EQ(j.front(), "parent:first");
    EXPECT_TRUE(before(j, "child:first", "parent:update"));
}

TEST_F(RuntimeTest, ChildDeactivatedByParentsCreatedGetsNoCallbacks) {
    std::string error;
    GameObject* tmpl = runtime->content().addTemplate("Pair2", R"({
        "name": "Parent", "components": [{"type": "Probe", "label": "parent"}],
        "children": [{"name": "Child", "components": [{"type": "Probe", "label": "child"}]}]
    })"_json,
                                                      error);
    ASSERT_TRUE(tmpl) << error;
    Probe::createdHooks()["parent"] = [](Probe& p) {
        p.gameObject().transform().child(0)->gameObject().setActive(false);
    };
    runtime->instantiate(*tmpl);
    frame();
    const Strings j = take();
    EXPECT_TRUE(std::none_of(j.begin(), j.end(), [](const std::string& s) {
        return s.rfind("child:", 0) == 0;
    })) << ::testing::PrintToString(j);
}

TEST_F(RuntimeTest, FirstFrameComesBeforeFirstStepAndUpdateAfterUpdatesLast) {
    GameObject& a = object("A");
    probe(a, "a");
    GameObject& b = object("B");
    probe(b, "b");
    take();
    // Two frames of 0.03 s: each runs one physics step.
    frame(0.03f);
    const Strings j = take();
    const Strings expected{"a:first",  "b:first",  "a:step",  "b:step",
                           "a:update", "b:update", "a:after", "b:after"};
    EXPECT_EQ(j, expected);
}

TEST_F(RuntimeTest, ObjectSpawnedInAStepGetsFirstFrameBeforeItsOwnStep) {
    // Spawned from the frame update, it meets a physics step in the next frame.
    GameObject& a = object("A");
    probe(a, "a");
    frame(0.01f);
    take();
    GameObject& late = object("Late");
    probe(late, "late");
    frame(0.03f);
    const Strings j = take();
    EXPECT_TRUE(before(j, "late:first", "late:step")) << ::testing::PrintToString(j);
}

TEST_F(RuntimeTest, DisabledBehaviourGetsNoFrameCallbacksButReEnableRunsEnabled) {
    GameObject& a = object("A");
    Probe& p = probe(a, "a");
    frame();
    take();
    p.setEnabled(false);
    frame();
    EXPECT_EQ(take(), (Strings{"a:disabled"}));
    p.setEnabled(true);
    EXPECT_EQ(take(), (Strings{"a:enabled"}));
}

TEST_F(RuntimeTest, FindObjectOfTypeSkipsInactiveObjects) {
    GameObject& a = object("A");
    Probe& pa = probe(a, "a");
    GameObject& b = object("B");
    Probe& pb = probe(b, "b");
    EXPECT_EQ(runtime->findObjectOfType<Probe>(), &pa);
    a.setActive(false);
    EXPECT_EQ(runtime->findObjectOfType<Probe>(), &pb);
    b.setActive(false);
    EXPECT_EQ(runtime->findObjectOfType<Probe>(), nullptr);
}

}  // namespace
}  // namespace rb::testing

namespace rb::testing {
namespace {

// Look-ups are remembered between frames; every change that could change
// their answer is seen at once, from inside callbacks too.
TEST_F(RuntimeTest, RememberedLookupsFollowEveryChangeOfTheScene) {
    GameObject& a = object("A");
    Probe& pa = probe(a, "a");
    GameObject& b = object("B");
    Probe& pb = probe(b, "b");
    const auto all = [&] {
        std::vector<Probe*> found;
        runtime->findObjectsOfType(found);
        return found;
    };
    EXPECT_EQ(runtime->findObjectOfType<Probe>(), &pa);
    EXPECT_EQ(all(), (std::vector<Probe*>{&pa, &pb}));

    // A copy spawned under A comes before B in hierarchy order.
    GameObject& c = object("C", &a.transform());
    Probe& pc = probe(c, "c");
    EXPECT_EQ(all(), (std::vector<Probe*>{&pa, &pc, &pb}));

    // A component added to an object without one.
    GameObject& d = object("D");
    EXPECT_EQ(all().size(), 3u);
    Probe& pd = probe(d, "d");
    EXPECT_EQ(all().back(), &pd);

    // Deactivating and reactivating.
    a.setActive(false);
    EXPECT_EQ(runtime->findObjectOfType<Probe>(), &pb);
    EXPECT_EQ(all(), (std::vector<Probe*>{&pb, &pd}));
    a.setActive(true);
    EXPECT_EQ(runtime->findObjectOfType<Probe>(), &pa);

    // While a subtree's destroyed hooks run, those already told are not found.
    std::vector<Probe*> seenFromHook;
    Probe::createdHooks().clear();
    struct Watcher final : Behaviour {
        const char* typeName() const override { return "Watcher"; }
        std::function<void()> hook;
        void onDestroyed() override { hook(); }
    };
    a.addComponent<Watcher>().hook = [&] { runtime->findObjectsOfType(seenFromHook); };
    EXPECT_EQ(all().size(), 4u);  // remembered as the destruction begins
    runtime->destroy(a);
    frame();
    ASSERT_FALSE(seenFromHook.empty());
    for (Probe* p : seenFromHook) EXPECT_NE(p, &pa);
    EXPECT_EQ(runtime->findObjectOfType<Probe>(), &pb);

    // A disabled behaviour still counts, as the engine this game was written for has it.
    pb.setEnabled(false);
    EXPECT_EQ(runtime->findObjectOfType<Probe>(), &pb);
    runtime->destroy(pb);
    frame();
    EXPECT_EQ(runtime->findObjectOfType<Probe>(), &pd);
    EXPECT_EQ(all(), (std::vector<Probe*>{&pd}));
}

// The behaviour list is kept root by root; a change inside one root, or a
// root that comes, goes or moves, must leave every other root's behaviours
// called once each, in hierarchy order.
TEST_F(RuntimeTest, UpdatesFollowChangesInsideOneRootWhileOthersKeepTheirs) {
    GameObject& a = object("A");
    probe(a, "a");
    GameObject& a1 = object("A1", &a.transform());
    probe(a1, "a1");
    GameObject& b = object("B");
    probe(b, "b");
    Probe& b1 = probe(object("B1", &b.transform()), "b1");
    GameObject& c = object("C");
    probe(c, "c");
    const auto updates = [&] {
        frame();
        Strings u;
        for (const std::string& s : take())
            if (s.size() > 7 && s.ends_with(":update")) u.push_back(s.substr(0, s.size() - 7));
        return u;
    };
    EXPECT_EQ(updates(), (Strings{"a", "a1", "b", "b1", "c"}));

    struct Step {
        const char* what;
        std::function<void()> change;
        Strings expected;
    };
    GameObject* d = nullptr;
    const Step steps[] = {
        {"nothing changes", [] {}, {"a", "a1", "b", "b1", "c"}},
        {"a component goes from inside B", [&] { runtime->destroy(b1); }, {"a", "a1", "b", "c"}},
        {"a child with a behaviour joins B",
         [&] { probe(object("B2", &b.transform()), "b2"); },
         {"a", "a1", "b", "b2", "c"}},
        {"a child leaves A", [&] { runtime->destroy(a1); }, {"a", "b", "b2", "c"}},
        {"a new root and a second behaviour on C",
         [&] {
             d = &object("D");
             probe(*d, "d");
             probe(c, "c2");
         },
         {"a", "b", "b2", "c", "c2", "d"}},
        {"a root goes", [&] { runtime->destroy(b); }, {"a", "c", "c2", "d"}},
        {"a root moves first", [&] { d->transform().setSiblingIndex(0); }, {"d", "a", "c", "c2"}},
        {"a root becomes a child",
         [&] { c.transform().setParent(&a.transform()); },
         {"d", "a", "c", "c2"}},
        {"and a root again", [&] { c.transform().setParent(nullptr); }, {"d", "a", "c", "c2"}},
    };
    for (const Step& s : steps) {
        s.change();
        updates();  // destruction waits for the end of this frame
        EXPECT_EQ(updates(), s.expected) << s.what;
        EXPECT_EQ(updates(), s.expected) << s.what << ", a frame later";
    }
}

}  // namespace
}  // namespace rb::testing
