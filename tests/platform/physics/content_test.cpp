// Physics components in content: fields by name, loading errors, copies.
#include "physics_fixture.h"

namespace rb::testing {
namespace {

TEST_F(PhysicsTest, TemplatesSetThePhysicsFieldsAndCopiesSimulate) {
    std::string error;
    // The root is kinematic with no gravity, so only its velocity of (1, 0) moves it. In the
    // child, "." names the root of the template, not the child that carries the joint, so the
    // hinge ties the child's body to the root's. The child sits 2 above the root and its anchor
    // lies 1 below its own origin, which puts the hinge 1 above the root.
    GameObject* tpl = runtime->content().addTemplate("Crate", Json::parse(R"({
        "name": "Crate",
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "mass": 2.5, "gravityScale": 0,
             "bullet": true, "velocity": [1, 0]},
            {"type": "BoxCollider2D", "size": [2, 1], "isTrigger": true, "friction": 0.1},
            {"type": "PointEffector2D", "forceMagnitude": 40, "forceMode": "InverseSquared"}
        ],
        "children": [{"name": "Hinge", "position": [0, 2], "components": [
            {"type": "Rigidbody2D"},
            {"type": "CircleCollider2D", "radius": 0.25, "offset": [0.5, 0]},
            {"type": "HingeJoint2D", "connectedBody": ".", "anchor": [0, -1], "useLimits": true,
             "upperAngle": 45}]}]
    })"),
                                                     error);
    // Stops the test on a refused template, because tpl is dereferenced next.
    ASSERT_TRUE(tpl) << error;
    GameObject& copy = runtime->instantiate(*tpl, {3, 0, 0}, {});
    Rigidbody2D& rb = body(copy);
    EXPECT_EQ(rb.bodyType(), BodyType::Kinematic);
    EXPECT_FLOAT_EQ(rb.mass(), 2.5f);
    EXPECT_TRUE(rb.bullet());
    EXPECT_EQ(copy.getComponent<BoxCollider2D>()->size(), Vec2(2, 1));
    EXPECT_EQ(copy.getComponent<PointEffector2D>()->forceMode(), EffectorForceMode::InverseSquared);
    GameObject& child = *copy.findChild("Hinge");
    auto* hinge = child.getComponent<HingeJoint2D>();
    EXPECT_EQ(hinge->connectedBody(), &rb);  // points into the copy, not the template
    EXPECT_FLOAT_EQ(hinge->upperAngle(), 45);
    steps(10);
    EXPECT_NEAR(copy.transform().position().x, 3 + 10 * kFixedStep,
                1e-4f);  // moves by its velocity
    EXPECT_TRUE(hinge->holds());
    // The child's circle starts centred at (3 + 0.5, 2) and the query still asks there. It hits as
    // long as the ten steps carry the circle less far than its radius of 0.25; with more steps or
    // a faster root the point would have to follow. The root's box reaches only 0.5 up, so it
    // cannot be the answer.
    EXPECT_EQ(physics->overlapPoint({3.5f, 2}), child.getComponent<CircleCollider2D>());
}

TEST_F(PhysicsTest, BadPhysicsFieldsAreRefusedByName) {
    struct Case {
        const char* component;
        const char* mention;
    };
    // The mention is a piece of the expected message, mostly the field's name. A mass of 1e30 fits
    // a float and fails the field's own range, while 1e39 exceeds the largest float (about 3.4e38)
    // and so expects a different message.
    const Case cases[] = {
        {R"({"type": "Rigidbody2D", "mass": 0})", "mass"},
        {R"({"type": "Rigidbody2D", "bodyType": "Floating"})", "Floating"},
        {R"({"type": "Rigidbody2D", "linearDamping": -1})", "linearDamping"},
        {R"({"type": "CircleCollider2D", "radius": -1})", "radius"},
        {R"({"type": "BoxCollider2D", "size": [1, -2]})", "size"},
        {R"({"type": "PolygonCollider2D", "points": [[0, 0], [1, 0]]})", "points"},
        {R"({"type": "DistanceJoint2D", "distance": -2})", "distance"},
        {R"({"type": "PointEffector2D", "forceMode": 7})", "forceMode"},
        // Numbers that would reach Box2D beyond what it handles.
        {R"({"type": "Rigidbody2D", "mass": 1e30})", "field 'mass': 1e+30 is outside the range"},
        {R"({"type": "Rigidbody2D", "mass": 1e-30})", "field 'mass'"},
        {R"({"type": "Rigidbody2D", "velocity": [1e5, 0]})", "field 'velocity'"},
        {R"({"type": "Rigidbody2D", "gravityScale": 1e39})", "within float range"},
        {R"({"type": "BoxCollider2D", "size": [1e30, 1]})", "field 'size'"},
        {R"({"type": "CircleCollider2D", "offset": [0, 1e9]})", "field 'offset'"},
        {R"({"type": "HingeJoint2D", "motorSpeed": 1e20})", "field 'motorSpeed'"},
        {R"({"type": "FrictionJoint2D", "maxForce": -1})", "field 'maxForce': must be 0 or more"},
        {R"({"type": "FrictionJoint2D", "maxTorque": -1})", "field 'maxTorque'"},
        // A joint must tie two bodies.
        {R"({"type": "HingeJoint2D", "connectedBody": {"ref": ".", "component": "Rigidbody2D"}})",
         "field 'connectedBody': a joint cannot tie its own body to itself"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by the case before cannot satisfy the check.
        std::string error;
        Json components = Json::array({Json::parse(c.component)});
        // A joint case gets a body placed before the joint, so that the bad field is what gets
        // refused. The last case also needs it: its "." with Rigidbody2D refers to this very body.
        if (!c.component[0] || std::string(c.component).find("Joint") != std::string::npos)
            components.insert(components.begin(), Json{{"type", "Rigidbody2D"}});
        const Json j = {{"name", "Bad"}, {"components", components}};
        EXPECT_EQ(runtime->content().addTemplate("Bad" + std::to_string(n++), j, error), nullptr)
            << c.component;
        EXPECT_NE(error.find(c.mention), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace rb::testing
