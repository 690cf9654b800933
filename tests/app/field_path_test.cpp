// `set FIELD VALUE` on the real Level1: a malformed path or a value out of reach
// is an error that names it, never a crash, a hang or a physics assertion.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/field_path.h"
#include "app/game_host.h"
#include "platform/core/clocks.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody2d.h"

namespace rb {
namespace {

constexpr float kFrame = 1.0f / 60;

class FieldPathTest : public ::testing::Test {
protected:
    // Ten frames run before a test touches a field, so paths are looked up in a scene that is
    // already under way. A failed load is only recorded here, as a constructor cannot use the
    // ASSERT macros.
    FieldPathTest() : host_(options()) {
        host_.runtime().log().echoToStderr = false;
        std::string error;
        EXPECT_TRUE(host_.runtime().loadSceneNow("Level1", &error)) << error;
        frames(10);
    }

    // Called while host_ is still being constructed, so it may use only the two clocks, which are
    // declared before it.
    GameHostOptions options() {
        GameHostOptions o;
        o.wallClock = &wall_;
        o.deviceClock = &device_;
        return o;
    }

    // Both clocks move before the frame runs, by the same step that the frame is given, so no time
    // source lags behind another. 120 frames make 2 seconds of game time.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            wall_.advanceMs(kFrame * 1000.0);
            device_.advanceSeconds(kFrame);
            host_.runtime().runFrame(kFrame);
        }
    }

    bool set(const std::string& field, const std::string& value, std::string& error) {
        FieldPath path(host_.runtime());
        return path.write(field, value, error);
    }

    ManualWallClock wall_;
    ManualDeviceClock device_;
    // Must stay below the clocks: members are built in order of declaration and destroyed in
    // reverse, so the pointers given to the host stay valid for its whole life.
    GameHost host_;
};

struct BadSet {
    const char* field;
    const char* value;
    const char* mentions;
};

TEST_F(FieldPathTest, MalformedPathsAndValuesOutOfReachAreRefusedByName) {
    // The numbers fail for different reasons. The index 99999999999 is all digits but too large
    // for a 32-bit int; 1e300 fits a double but no int; 1e39 is past the largest float, about
    // 3.4e38. The masses 1e-30 and 1e30 do fit a float, so it is the field's own range that must
    // refuse them.
    const BadSet cases[] = {
        {"GameManager.", "5", "a field name is missing at character 1"},
        {"GameManager..KnifeOfLevel", "5", "a field name is missing"},
        {"GameManager.[0]", "5", "a field name is missing"},
        {"GameManager.KnifeOfLevel[", "5", "an index must be [digits]"},
        {"GameManager.KnifeOfLevel[x]", "5", "an index must be [digits]"},
        {"GameManager.KnifeOfLevel[99999999999]", "5", "an index must be [digits]"},
        {"GameManager.KnifeOfLevel]", "5", "expected '.' or '['"},
        {".KnifeOfLevel", "5", "is not [path:]Type.field"},
        {":GameManager.KnifeOfLevel", "5", "is not [path:]Type.field"},
        {"GameManager.bombs[5]", "5", "no element [5]"},
        {"GameManager.Nope", "5", "no field 'Nope'"},
        {"GameManager.KnifeOfLevel", "1e300", "integer out of range"},
        {"GameManager.KnifeOfLevel", "nan", "expected an integer"},
        {"PlayerController.dotsListLength", "100000000", "100000000 is outside the range 0..500"},
        {"PlayerController.gameManager", "\"GameManager\"", "references cannot be set"},
        {"Rigidbody2D.mass", "1e-30", "is outside the range"},
        {"Rigidbody2D.mass", "1e30", "is outside the range"},
        {"Rigidbody2D.velocity", "[1e39, 0]", "expected [x, y] of numbers within float range"},
        {"Rigidbody2D.bodyType", "7", "no value numbered 7"},
        {"Rigidbody2D.enabled", "maybe", "true or false"},
        {"Transform.localScale", "[1e30, 1, 1]", "is outside the range"},
        {"Camera.orthographicSize", "0", "is outside the range"},
        {"Camera.orthographicSize", "-10", "is outside the range"},
    };
    for (const BadSet& c : cases) {
        std::string error;
        EXPECT_FALSE(set(c.field, c.value, error)) << c.field << " " << c.value;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.field << ": " << error;
        FieldPath path(host_.runtime());
        Json value;
        // The result is not checked, because a path such as Rigidbody2D.mass is good and only its
        // value was bad: the read may succeed or fail.
        path.read(c.field, value, error);  // reading the same path never crashes either
    }
    // Nothing refused was half applied.
    FieldPath path(host_.runtime());
    Json value;
    std::string error;
    ASSERT_TRUE(path.read("Camera.orthographicSize", value, error)) << error;
    // The refused sizes were 0 and -10, so a value above 1 shows that neither was stored.
    EXPECT_GT(value.get<float>(), 1);
    ASSERT_TRUE(path.read("PlayerController.dotsListLength", value, error)) << error;
    EXPECT_LE(value.get<int>(), 500);
    // Steps physics after all the refusals, where a mass or velocity stored in spite of its error
    // could still do harm.
    frames(5);
}

// The far ends of every accepted range, all at once on a ragdoll: Box2D must not
// assert and no body may end up anywhere but at a finite place.
TEST_F(FieldPathTest, TheEdgesOfEveryRangeKeepPhysicsFinite) {
    std::vector<Rigidbody2D*> bodies;
    host_.runtime().findObjectsOfType(bodies);
    // The edges below name six parts of the enemy: torso, head, two arms and two legs. With fewer
    // bodies the final loop would prove little.
    ASSERT_GE(bodies.size(), 6u);
    // The mass limits come from the range itself, so they follow it if it changes. The other edges
    // are written out as literals and must be updated by hand.
    const std::string big = jsonText(physics::kMassRange.max);
    const std::string tiny = jsonText(physics::kMassRange.min);
    // The heaviest torso beside the lightest head and arm makes the mass ratio extreme, and the
    // size [10000, 0] gives a box without height. useMotor is switched on because motor speed and
    // torque have no effect without it.
    const std::vector<std::pair<std::string, std::string>> edges = {
        {"Enemy/CharTorso:Rigidbody2D.mass", big},
        {"Enemy/CharHead:Rigidbody2D.mass", tiny},
        {"Enemy/CharArmL:Rigidbody2D.mass", tiny},
        {"Enemy/CharLegR:Rigidbody2D.velocity", "[10000, -10000]"},
        {"Enemy/CharLegL:Rigidbody2D.angularVelocity", "1000000"},
        {"Enemy/CharArmR:Rigidbody2D.gravityScale", "-10000"},
        {"Enemy/CharHead:Transform.localScale", "[10000, 10000, 1]"},
        {"Enemy/CharArmL:BoxCollider2D.size", "[10000, 0]"},
        {"Enemy/CharTorso:Rigidbody2D.linearDamping", "10000"},
        {"Enemy/CharLegR:HingeJoint2D.motorSpeed", "1000000"},
        {"Enemy/CharLegR:HingeJoint2D.useMotor", "true"},
        {"Enemy/CharLegR:HingeJoint2D.maxMotorTorque", "100000000"},
    };
    // Every value is written before the next frame runs, so physics meets them all together.
    for (const auto& [field, value] : edges) {
        std::string error;
        EXPECT_TRUE(set(field, value, error)) << field << " " << value << ": " << error;
    }
    frames(120);
    for (Rigidbody2D* body : bodies) {
        const Vec3 p = body->gameObject().transform().position();
        // isfinite is false for NaN as well as for both infinities. A body may be flung very far
        // away and still pass.
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << body->gameObject().name();
    }
}

}  // namespace
}  // namespace rb
