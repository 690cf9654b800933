// A binding's argument reaches an operation that takes a number.
#include "ui_fixture.h"

namespace rb::testing {
namespace {

// Keeps the sum of the arguments apart from the number of calls, so a check can tell whether an
// operation ran and which number reached it.
class Tally : public Behaviour {
public:
    const char* typeName() const override { return "Tally"; }
    void reflect(Fields& f) override {
        f.operation("Add", [this](int n) { total += n; });
        f.operation("Bump", [this] { ++bumps; });
    }
    int total = 0;
    int bumps = 0;
};

TEST_F(UiTest, AnOperationThatTakesANumberGetsTheBindingsArgument) {
    // The template names this type by string, so it is registered before the content is added. The
    // buttons sit on child objects, and their target "." still reaches the Tally on the template's
    // root.
    ComponentTypes::shared().add<Tally>("Tally");
    std::string error;
    GameObject* tmpl = runtime->content().addTemplate("Tabs", R"({
        "name": "Tabs", "components": [{"type": "Canvas"}, {"type": "Tally"}],
        "children": [
          {"name": "Three", "position": [300, 300],
           "components": [{"type": "UIRect"}, {"type": "Image"},
                          {"type": "Button", "onClick": [
                              {"target": ".", "operation": "Add", "argument": 3},
                              {"target": ".", "operation": "Bump", "argument": 9}]}]},
          {"name": "None", "position": [600, 300],
           "components": [{"type": "UIRect"}, {"type": "Image"},
                          {"type": "Button", "onClick": [{"target": ".", "operation": "Add"}]}]}
        ]
    })"_json,
                                                      error);
    ASSERT_TRUE(tmpl) << error;
    Tally& tally = *runtime->instantiate(*tmpl).getComponent<Tally>();
    click(ref({300, 300}));
    click(ref({300, 300}));
    // Each click runs both bindings of "Three": Add gets 3 twice, which makes 6.
    EXPECT_EQ(tally.total, 6);
    // An operation without a number ignores the argument.
    EXPECT_EQ(tally.bumps, 2);
    // A binding without an argument passes 0.
    click(ref({600, 300}));
    // Adding 0 leaves the sum at 6; a 3 kept over from the other button would make it 9.
    EXPECT_EQ(tally.total, 6);
}

}  // namespace
}  // namespace rb::testing
