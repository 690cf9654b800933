/*
 * Fills the given type table with one entry for each concrete physics component, under its class
 * name. The shared bases Collider2D and Joint2D have no entry.
 */
#include "platform/physics/physics_components.h"

#include "platform/core/component_types.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/distance_joint2d.h"
#include "platform/physics/friction_joint2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/point_effector2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rb {

void registerPhysicsComponents(ComponentTypes& types) {
    // Content finds components by these strings, so a renamed class should keep its old string.
    types.add<Rigidbody2D>("Rigidbody2D");
    types.add<CircleCollider2D>("CircleCollider2D");
    types.add<BoxCollider2D>("BoxCollider2D");
    types.add<PolygonCollider2D>("PolygonCollider2D");
    types.add<HingeJoint2D>("HingeJoint2D");
    types.add<DistanceJoint2D>("DistanceJoint2D");
    types.add<FrictionJoint2D>("FrictionJoint2D");
    types.add<PointEffector2D>("PointEffector2D");
}

}  // namespace rb
