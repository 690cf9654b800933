// Loading scenes and templates from JSON content, and refusing bad content.
#include <filesystem>
#include <fstream>
#include <random>

#include "runtime_fixture.h"

namespace rb::testing {
namespace {

class ContentTest : public RuntimeTest {
protected:
    ContentTest() {
        // Any runtime the base fixture holds is dropped before the next is made, so the two never
        // exist side by side. The new one reads the test assets but keeps the fixture's prefs and
        // clocks, which it takes by pointer.
        runtime.reset();
        RuntimeConfig config;
        config.assetsDir = std::string(RB_TESTS_DIR) + "/platform/core/assets";
        config.prefs = &prefs;
        config.wallClock = &wall;
        config.deviceClock = &device;
        runtime = std::make_unique<Runtime>(config);
        runtime->log().echoToStderr = false;
    }
};

TEST_F(ContentTest, SceneLoadsObjectsFieldsReferencesAndTemplateOverrides) {
    std::string error;
    ASSERT_TRUE(runtime->loadSceneNow("First", &error)) << error;
    Scene& s = runtime->activeScene();
    EXPECT_EQ(s.name(), "First");
    EXPECT_EQ(s.buildIndex(), 0);
    GameObject* holder = s.findRoot("Holder");
    ASSERT_TRUE(holder);
    EXPECT_NEAR(holder->transform().localEulerAngles().z, 90, 1e-5);
    EXPECT_NEAR(holder->transform().localScale().x, 2, 1e-5);
    Probe* hp = holder->getComponent<Probe>();
    // The target is inactive, as the next check shows, so both the path look-up and the reference
    // must reach objects that are switched off.
    EXPECT_EQ(hp->other.get(), s.findPath("Holder/Hidden"));
    EXPECT_FALSE(s.findPath("Holder/Hidden")->activeInHierarchy());
    GameObject* rider = s.findRoot("Rider1");
    ASSERT_TRUE(rider);
    EXPECT_EQ(rider->getComponent<Probe>()->label, "rider1");
    // A reference set inside a template must lead to the Seat of this very copy. One that still
    // pointed at the template's own Seat would fail here.
    EXPECT_EQ(rider->getComponent<Probe>()->other.get(), s.findPath("Rider1/Seat"));
    // This field refers to a component rather than an object, and it crosses from one root to a
    // part of a placed template, so it can only be resolved once that copy exists.
    EXPECT_EQ(hp->otherProbe.get(), s.findPath("Rider1/Seat")->getComponent<Probe>());
    EXPECT_EQ(hp->otherProbe->count, 7);
    // Loading ran created and enabled callbacks, parent first.
    const auto j = take();
    ASSERT_GE(j.size(), 2u);
    EXPECT_EQ(j[0], "keeper:created");
}

TEST_F(ContentTest, WholeSceneIsActiveBeforeItsFirstCallbackRuns) {
    // The first root's created callback already finds the objects after it.
    size_t seen = 0;
    // The keeper's callback is the first of the whole load, as the previous test checks, which
    // makes it the earliest moment at which a half-built scene could be noticed.
    Probe::createdHooks()["keeper"] = [&](Probe&) {
        std::vector<Probe*> all;
        runtime->findObjectsOfType(all);
        seen = all.size();
    };
    std::string error;
    ASSERT_TRUE(runtime->loadSceneNow("First", &error)) << error;
    // The four are the probes of the keeper, Holder, Rider1 and Rider1's Seat.
    EXPECT_EQ(seen, 4u);
}

TEST_F(ContentTest, ObjectKeptAcrossLoadsSurvivesAndTheRestIsDestroyed) {
    std::string error;
    ASSERT_TRUE(runtime->loadSceneNow("First", &error)) << error;
    GameObject* keeper = runtime->activeScene().findRoot("Keeper");
    runtime->keepAcrossLoads(*keeper);
    // Refs are taken before the load because they turn null when their object is destroyed; raw
    // pointers could not tell the survivor from the destroyed one.
    Ref<GameObject> k(keeper), h(runtime->activeScene().findRoot("Holder"));
    // Empties the journal, so the entries checked below come from the scene change and not from
    // the first load.
    take();
    // Unlike loadSceneNow, this only asks for the change; the scene is replaced during the next
    // frame().
    ASSERT_TRUE(runtime->loadScene("Second"));
    frame();
    EXPECT_EQ(runtime->activeScene().name(), "Second");
    EXPECT_TRUE(k);
    EXPECT_FALSE(h);
    const auto j = take();
    EXPECT_NE(std::find(j.begin(), j.end(), "holder:destroyed"), j.end());
    EXPECT_NE(std::find(j.begin(), j.end(), "lonely:created"), j.end());
    EXPECT_EQ(std::find(j.begin(), j.end(), "keeper:destroyed"), j.end());
}

TEST_F(ContentTest, MalformedContentIsRefusedNamingFileObjectAndField) {
    std::string error;
    // A good scene has to be running first, so that there is something for the refused load to
    // leave alone.
    ASSERT_TRUE(runtime->loadSceneNow("Second", &error));
    EXPECT_FALSE(runtime->loadSceneNow("Broken", &error));
    EXPECT_NE(error.find("Broken.json"), std::string::npos) << error;
    EXPECT_NE(error.find("Root/Bad"), std::string::npos) << error;
    EXPECT_NE(error.find("count"), std::string::npos) << error;
    // The refused load leaves the running scene alone.
    EXPECT_EQ(runtime->activeScene().name(), "Second");
}

// `mentions` is a fragment the error has to contain, not the whole message, so the wording around
// it may change freely.
struct BadCase {
    const char* json;
    const char* mentions;
};

TEST_F(ContentTest, EachKindOfMistakeIsNamed) {
    // The large numbers fail for different reasons. 1e39 is beyond a float, whose largest value is
    // about 3.4e38, while 1e30 would fit in one and is refused by the allowed range, or, for the
    // count, by the size of an integer.
    const BadCase cases[] = {
        {R"({"objects": [{"name": "A", "colour": 1}]})", "unknown key 'colour'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "'Nope'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "lable": "x"}]}]})",
         "unknown field 'lable'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": "B/C"}]}]})",
         "no object at path 'B/C'"},
        {R"({"objects": [{"name": "A", "position": [1]}]})", "position"},
        {R"({"objects": [{"template": "Missing"}]})", "Missing.json"},
        {R"({"objects": [{"name": "A", "layer": "Nowhere"}]})", "unknown layer"},
        // Values of the wrong kind are named, never read as what they are not.
        {R"({"objects": [{"name": 5}]})", "\"name\" must be a text"},
        {R"({"objects": [{"name": "A", "components": [{"type": 7}]}]})", "needs a \"type\""},
        {R"({"objects": [{"name": "A", "static": "yes"}]})", "\"static\" must be"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 1e30}]}]})",
         "field 'count': integer out of range"},
        // Numbers that would reach physics as infinities or beyond its reach.
        {R"({"objects": [{"name": "A", "scale": 1e30}]})", "\"scale\" must be"},
        {R"({"objects": [{"name": "A", "position": [1e39, 0]}]})", "\"position\" must be"},
        {R"({"objects": [{"name": "A", "rotation": 1e300}]})", "\"rotation\" must be"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Transform",
             "localScale": [1, 1e30, 1]}]}]})",
         "field 'localScale': [1, 1e+30, 1] is outside the range -10000..10000"},
        // Overrides that name nothing.
        {R"({"objects": [{"template": "Rider", "set": {"Probe.lable": "x"}}]})",
         "Probe has no field 'lable'"},
        {R"({"objects": [{"template": "Rider", "set": {"Seat:Probe.count.x": 1}}]})",
         "Probe has no field 'count.x'"},
        {R"({"objects": [{"template": "Rider", "set": {"Probe.enabled": 1}}]})",
         "\"enabled\" must be true or false"},
    };
    for (const auto& c : cases) {
        // Each case gets a scene of its own, so whatever a refused build leaves behind cannot
        // affect the next one. The index -1 marks it as no scene of the build list.
        Scene scene("T", -1, false);
        std::string error;
        // "t.json" is only the name to use in messages; the content comes from the string and no
        // such file is opened.
        EXPECT_FALSE(
            runtime->content().buildSceneFromJson(Json::parse(c.json), "t.json", scene, error))
            << c.json;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_NE(error.find("t.json"), std::string::npos) << error;
    }
}

TEST_F(ContentTest, DeepNestingIsRefusedBeforeAnythingWalksIt) {
    // Deep enough to overflow the stack of any recursive walk.
    const int depth = 50000;
    std::string children;
    // Each round opens one object and one list, and the second loop closes them in the reverse
    // order, so the text is valid JSON and depth is its only fault.
    for (int i = 0; i < depth; ++i) children += R"({"name": "n", "children": [)";
    for (int i = 0; i < depth; ++i) children += "]}";
    // The second text nests plain lists inside a component's field, so the limit has to cover
    // field values as well as the tree of children.
    std::string arrays = R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": )";
    arrays += std::string(depth, '[') + std::string(depth, ']') + "}]}]}";
    for (const std::string& text : {R"({"objects": [)" + children + "]}", arrays}) {
        Scene scene("T", -1, false);
        std::string error;
        // nlohmann's parser keeps its own stack instead of recursing, so parsing gets through and
        // the refusal has to come from the scene builder.
        EXPECT_FALSE(
            runtime->content().buildSceneFromJson(Json::parse(text), "t.json", scene, error));
        EXPECT_NE(error.find("t.json: content nested deeper than 100 levels"), std::string::npos)
            << error;
    }
    // A real ragdoll or menu is far shallower: 40 levels of children still load.
    std::string fine = R"({"objects": [)";
    // Each level of children costs two levels of JSON, an object and its list. With the outer
    // object and its list that makes 2 + 40 * 2 = 82, which is under the limit of 100.
    for (int i = 0; i < 40; ++i) fine += R"({"name": "n", "children": [)";
    for (int i = 0; i < 40; ++i) fine += "]}";
    fine += "]}";
    Scene scene("T", -1, false);
    std::string error;
    EXPECT_TRUE(runtime->content().buildSceneFromJson(Json::parse(fine), "t.json", scene, error))
        << error;
}

TEST_F(ContentTest, NamesCannotReachOutsideTheirFolder) {
    std::string error;
    // The names try parent folders, an absolute path and a path to a scene that does exist.
    // Scenes, templates and assets must each refuse them all, so a name with a separator fails
    // even when a file is there.
    for (const char* name : {"../build", "..", "/etc/passwd", "scenes/First", ""}) {
        EXPECT_FALSE(runtime->loadSceneNow(name, &error)) << name;
        EXPECT_FALSE(runtime->content().findTemplate(name, error)) << name;
        EXPECT_FALSE(runtime->content().findAsset(name, error)) << name;
    }
    EXPECT_NE(error.find("not a content name"), std::string::npos) << error;
    // The same scene loads by its bare name, so the refusals above were about the form of the
    // name.
    EXPECT_TRUE(runtime->loadSceneNow("First", &error)) << error;
}

TEST_F(ContentTest, BackgroundLoadReplacesTheSceneOneFrameLater) {
    std::string error;
    ASSERT_TRUE(runtime->loadSceneNow("First", &error));
    // Takes a build index, not a name: First is 0, so 1 is Second. The old scene lives through one
    // whole frame and the second frame shows the new one, whereas loadScene needs a single frame.
    ASSERT_TRUE(runtime->loadSceneInBackground(1));
    frame();
    EXPECT_EQ(runtime->activeScene().name(), "First");
    frame();
    EXPECT_EQ(runtime->activeScene().name(), "Second");
}

}  // namespace
}  // namespace rb::testing

namespace rb::testing {
namespace {

// Content text as people write it: spaces, comments, and in strings both of
// them and escaped quotes; what is not JSON stays refused, naming the line.
class ContentTextTest : public RuntimeTest {
protected:
    // The random number keeps test runs that share the temp folder apart. The build list names the
    // single scene Text, and each test must write that file itself before loading it.
    ContentTextTest()
        : dir_(std::filesystem::temp_directory_path() /
               ("rb-content-text-" + std::to_string(std::random_device()()))) {
        std::filesystem::create_directories(dir_ / "scenes");
        write("build.json", R"({"scenes": ["Text"]})");
        runtime.reset();
        RuntimeConfig config;
        config.assetsDir = dir_.string();
        config.prefs = &prefs;
        config.wallClock = &wall;
        config.deviceClock = &device;
        runtime = std::make_unique<Runtime>(config);
        runtime->log().echoToStderr = false;
    }
    ~ContentTextTest() override {
        // The runtime belongs to the base class and would otherwise outlive the folder it reads
        // from.
        runtime.reset();
        // With an error code remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // a load on the next line sees the full text.
        std::ofstream(dir_ / name) << text;
    }
    std::filesystem::path dir_;
};

TEST_F(ContentTextTest, SpacesAndCommentsGoStringsStayAsWritten) {
    write("scenes/Text.json", R"(// a scene
{
  "objects": [   /* one object */
    { "name" : "Probe   Holder",
      "position": [ 1 , -2.5e0 /* y */ ],
      "components": [ { "type": "Probe",
                        "label": "  two  spaces, a \" quote, // no comment /* none */ ",
                        "count": 4 } ] }
  ]
}
)");
    std::string error;
    ASSERT_TRUE(runtime->loadSceneNow("Text", &error)) << error;
    GameObject* o = runtime->activeScene().findRoot("Probe   Holder");
    ASSERT_TRUE(o);
    // The file gives only x and y, so z stays 0. The comparison can be exact because -2.5 has an
    // exact float value.
    EXPECT_EQ(o->transform().localPosition(), (Vec3{1, -2.5f, 0}));
    // Comment signs, double spaces and an escaped quote inside a string are data. A reader that
    // stripped comments without following the quotes would cut the label short.
    EXPECT_EQ(o->getComponent<Probe>()->label,
              "  two  spaces, a \" quote, // no comment /* none */ ");
    EXPECT_EQ(o->getComponent<Probe>()->count, 4);
}

// Scenes read lately are kept parsed; a file that changed is read anew, even
// to the same length within the same second.
TEST_F(ContentTextTest, AChangedSceneFileIsReadAgain) {
    const auto scene = [](const char* label) {
        return std::string(
                   R"({"objects": [{"name": "P", "components": [{"type": "Probe", "label": ")") +
               label + "\"}]}]}";
    };
    // All the labels have five letters, so neither the file's length nor a time in whole seconds
    // gives the change away. The repeated "again" covers a file that is rewritten with the same
    // content.
    for (const char* label : {"first", "again", "again", "third"}) {
        write("scenes/Text.json", scene(label));
        std::string error;
        ASSERT_TRUE(runtime->loadSceneNow("Text", &error)) << error;
        EXPECT_EQ(runtime->activeScene().findRoot("P")->getComponent<Probe>()->label, label);
    }
}

TEST_F(ContentTextTest, WhatIsNotJsonStaysRefusedNamingItsLine) {
    for (const char* text : {"{\"objects\": [\n{\"name\": \"A\", \"position\": [1 2]}]}",
                             "{\"objects\": [\n{\"name\": \"A\", \"position\": [1/**/2]}]}",
                             "{\"objects\": [\n{\"name\": \"A\" \"tag\": \"B\"}]}",
                             "{\"objects\": [\n{\"name\": tr ue}]}"}) {
        write("scenes/Text.json", text);
        std::string error;
        EXPECT_FALSE(runtime->loadSceneNow("Text", &error)) << text;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace rb::testing
