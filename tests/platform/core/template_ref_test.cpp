// A template reference that must carry a component: content that points it
// at an object without one is refused, naming the file, the object and the field.
#include "platform/core/template_ref.h"
#include "runtime_fixture.h"

namespace rb::testing {
namespace {

// Its prefab may only name an object that carries a Probe, which is the rule these tests check.
class Spawner : public Behaviour {
public:
    const char* typeName() const override { return "Spawner"; }
    void reflect(Fields& f) override { f("prefab", prefab); }
    TemplateRef<Probe> prefab;
};

class TemplateRefTest : public RuntimeTest {
protected:
    // Registers Spawner before any scene names it, then adds one template that meets the rule and
    // one, Bare, with no components at all.
    TemplateRefTest() {
        ComponentTypes::shared().add<Spawner>("Spawner");
        std::string error;
        EXPECT_TRUE(runtime->content().addTemplate(
            "WithProbe", Json::parse(R"({"components": [{"type": "Probe"}]})"), error))
            << error;
        EXPECT_TRUE(runtime->content().addTemplate("Bare", Json::parse(R"({})"), error)) << error;
    }
    // A scene whose spawner's prefab is the given reference; the load error, if any.
    std::string load(const std::string& prefab, Scene& scene) {
        // The reference is pasted in as raw JSON, so callers bring their own quotes and braces, or
        // null. Root has no component itself. Its child Inline carries a Probe, and its child
        // Holder has the Spawner under test.
        const Json j = Json::parse(R"({"objects": [{"name": "Root", "children": [
            {"name": "Inline", "components": [{"type": "Probe"}]},
            {"name": "Holder", "components": [{"type": "Spawner", "prefab": )" +
                                   prefab + "}]}]}]}");
        // Stays empty when the load succeeds, which is how callers recognise success.
        std::string error;
        runtime->content().buildSceneFromJson(j, "level.json", scene, error);
        return error;
    }
};

TEST_F(TemplateRefTest, ObjectsThatCarryTheComponentLoad) {
    // The three accepted forms are a template by name, an object in the same scene by path, and
    // null for no reference, which has nothing to check.
    for (const char* prefab : {R"({"template": "WithProbe"})", R"("Root/Inline")", "null"}) {
        SCOPED_TRACE(prefab);
        Scene scene("Level", -1, false);
        EXPECT_EQ(load(prefab, scene), "");
    }
    Scene scene("Level", -1, false);
    ASSERT_EQ(load(R"({"template": "WithProbe"})", scene), "");
    const Spawner* s = scene.findPath("Root/Holder")->getComponent<Spawner>();
    ASSERT_TRUE(s->prefab.get());
    EXPECT_EQ(s->prefab.get()->name(), "WithProbe");
    EXPECT_TRUE(s->prefab.carried());
}

TEST_F(TemplateRefTest, AnObjectWithoutTheComponentIsAContentError) {
    struct Case {
        const char* prefab;
        const char* names;  // the object the message must name
    };
    // Bare fails as a template and Root as a scene object. Root has a child with a Probe, which
    // shows that the component must sit on the named object itself and not somewhere below it.
    const Case cases[] = {{R"({"template": "Bare"})", "'Bare' must carry a"},
                          {R"("Root")", "'Root' must carry a"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        Scene scene("Level", -1, false);
        const std::string error = load(c.prefab, scene);
        EXPECT_NE(error.find("level.json"), std::string::npos) << error;
        EXPECT_NE(error.find("Root/Holder"), std::string::npos) << error;
        EXPECT_NE(error.find("prefab"), std::string::npos) << error;
        EXPECT_NE(error.find(c.names), std::string::npos) << error;
        EXPECT_NE(error.find("Probe"), std::string::npos) << error;
        // A refused load must leave the scene empty, not half built.
        EXPECT_TRUE(scene.roots().empty());
    }
}

TEST_F(TemplateRefTest, ACopyKeepsAReferenceOutsideAndRemapsOneInside) {
    std::string error;
    // In refers to the root of its own template with a dot, and the root has a Probe, so the
    // reference is accepted. Out refers to another template.
    GameObject* t = runtime->content().addTemplate("Gun", Json::parse(R"({
        "components": [{"type": "Probe"}],
        "children": [
            {"name": "Out", "components": [{"type": "Spawner", "prefab": {"template": "WithProbe"}}]},
            {"name": "In", "components": [{"type": "Spawner", "prefab": "."}]}]})"),
                                                   error);
    ASSERT_TRUE(t) << error;
    GameObject& copy = runtime->instantiate(*t);
    // A reference out of the template still names the library's WithProbe after copying, so later
    // spawns start from the template itself.
    EXPECT_EQ(copy.findChild("Out")->getComponent<Spawner>()->prefab.get(),
              runtime->content().findTemplate("WithProbe", error));
    // A reference to the template's own root now means the root of the copy.
    EXPECT_EQ(copy.findChild("In")->getComponent<Spawner>()->prefab.get(), &copy);
}

}  // namespace
}  // namespace rb::testing
