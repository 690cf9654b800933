/*
 * Gives a test a scene with a running physics world and builders that put bodies together one
 * component at a time. Each builder makes a named object, places it, adds its body and colliders,
 * and hands back a reference or plain pointers that the scene owns. The bomb and the crate carry a
 * solid shell plus a larger blast trigger and a push effector, both switched off, so neither acts
 * until something enables them. After a test has run its frames, count and played read what
 * happened from the object names and the sound sources.
 */
#pragma once
// Shots and explosives meeting real bodies in the physics world: boxes by
// name, stickman limbs hinged to a torso, and bombs and crates built the way
// their templates build them.
#include <string>

#include "level_fixture.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/point_effector2d.h"
#include "platform/physics/polygon_collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "projectiles/explosives/BombScript.h"
#include "projectiles/explosives/TNTScript.h"

namespace game_test {

class ShotTest : public LevelTest {
protected:
    // The base class has already made the runtime when the physics world attaches to it. The two
    // effect templates bear plain names, so a test can look for what was spawned from them by the
    // start of the name.
    ShotTest() : physics(*runtime) {
        effectPrefab = &templ("Boom", {{"name", "Boom"}});
        bloodPrefab = &templ("Blood", {{"name", "Blood"}});
    }
    // The scene's bodies go before the physics world does.
    ~ShotTest() override { runtime->loadSceneNow("MainMenu"); }

    // A box of `size` at `at` with its own body.
    rb::GameObject& box(const std::string& name, rb::Vec2 at, rb::Vec2 size,
                        rb::BodyType type = rb::BodyType::Static, rb::Transform* parent = nullptr) {
        rb::GameObject& o = object(name, parent);
        o.transform().setPosition({at.x, at.y, 0});
        o.addComponent<rb::Rigidbody2D>().setBodyType(type);
        o.addComponent<rb::BoxCollider2D>().setSize(size);
        return o;
    }
    // An enemy (or, without its behaviour, an ally) of a static torso and one
    // weightless limb hinged to it at `at`.
    struct Stickman {
        // Plain pointers into the scene, not owned: they dangle once their object is destroyed or
        // another scene is loaded. The enemy pointer is null for an ally.
        rb::GameObject* root;
        rb::GameObject* limb;
        rb::HingeJoint2D* hinge;
        EnemyScript* enemy;
    };
    Stickman stickman(const std::string& word, rb::Vec2 at, bool isEnemy = true) {
        // The root gets no position here. `at` is the limb's place, so read where a stickman
        // stands from the limb or the torso.
        rb::GameObject& root = object(isEnemy ? "Enemy" : "Ally");
        // The torso's centre lies 2 units under the limb. With `at` = (3, 5) the torso covers y
        // 2.5 to 3.5 and the limb 4.7 to 5.3, so the two boxes start apart and a shot at the
        // limb's height meets the limb alone.
        rb::GameObject& torso = box(word + "Torso", at + rb::Vec2{0, -2}, {0.4f, 1},
                                    rb::BodyType::Static, &root.transform());
        rb::GameObject& limb =
            box(word + "Arm", at, {0.6f, 0.6f}, rb::BodyType::Dynamic, &root.transform());
        // The limb is dynamic so that a hit can move it. With gravity on, it would already be
        // swinging from its hinge before the shot arrives.
        limb.getComponent<rb::Rigidbody2D>()->setGravityScale(0);
        auto& hinge = limb.addComponent<rb::HingeJoint2D>();
        hinge.setConnectedBody(torso.getComponent<rb::Rigidbody2D>());
        // The behaviour goes on last, when the torso, the limb and the hinge already hang under
        // the root.
        EnemyScript* e = isEnemy ? &add<EnemyScript>(root) : nullptr;
        return {&root, &limb, &hinge, e};
    }
    // A weightless bomb whose blast area reaches `blast` units.
    BombScript& bomb(rb::Vec2 at, float delay, float blast = 2, const std::string& name = "Bomb") {
        rb::GameObject& o = object(name);
        o.transform().setPosition({at.x, at.y, 0});
        o.addComponent<rb::SpriteRenderer>();
        auto& body = o.addComponent<rb::Rigidbody2D>();
        body.setGravityScale(0);
        body.setMass(0.8f);
        // Both colliders are circles on one object, so a lookup by type could not tell them apart.
        // The script therefore gets each through its own field further down.
        auto& shell = o.addComponent<rb::CircleCollider2D>();
        shell.setRadius(0.3f);
        auto& area = o.addComponent<rb::CircleCollider2D>();
        area.setRadius(blast);
        // As a trigger the area reports overlaps without blocking anything, so bodies may stand
        // inside the blast radius before it goes off.
        area.setIsTrigger(true);
        area.setEnabled(false);
        auto& push = o.addComponent<rb::PointEffector2D>();
        push.setForceMagnitude(50);
        push.setEnabled(false);
        rb::GameObject& label = object("Fuse", &o.transform());
        auto& text = label.addComponent<rb::TextMesh>();
        return add<BombScript>(o, [&](BombScript& b) {
            b.tntCollider = &shell;
            b.explosionRadiusCollider = &area;
            b.thisPointEffecter = &push;
            b.ExplosionEffect = effectPrefab;
            b.DelayTime = delay;
            b.TimeText = &text;
        });
    }
    // A crate that stays where it is put (no gravity), blast area `blast`.
    TNTScript& crate(rb::Vec2 at, float blast = 2, const std::string& name = "TNT") {
        rb::GameObject& o = object(name);
        o.transform().setPosition({at.x, at.y, 0});
        o.addComponent<rb::SpriteRenderer>();
        auto& body = o.addComponent<rb::Rigidbody2D>();
        body.setGravityScale(0);
        auto& shell = o.addComponent<rb::PolygonCollider2D>();
        // A square one unit wide around the crate's centre, so its sides lie 0.5 from `at` and a
        // neighbour must be placed further off than that to start clear of it.
        shell.setPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
        auto& area = o.addComponent<rb::CircleCollider2D>();
        area.setRadius(blast);
        area.setIsTrigger(true);
        area.setEnabled(false);
        auto& push = o.addComponent<rb::PointEffector2D>();
        // The force stays at the component's own default here, whereas the bomb sets 50.
        push.setEnabled(false);
        return add<TNTScript>(o, [&](TNTScript& t) {
            t.tntCollider = &shell;
            t.explosionRadiusCollider = &area;
            t.thisPointEffecter = &push;
            t.ExplosionEffect = effectPrefab;
        });
    }
    // Counts active objects by the start of their name, so a copy with a suffix is included.
    // Choose the prefix with care: "Bomb" would also count a stickman's "BombTorso".
    int count(const std::string& prefix) {
        int n = 0;
        runtime->forEachActiveObject([&](rb::GameObject& o) {
            n += o.name().starts_with(prefix);
            return true;
        });
        return n;
    }
    // The argument is a pointer to one of SoundControl's members, so a single helper serves every
    // sound source.
    int played(rb::Ref<rb::AudioSource> SoundControl::*source) {
        return (sounds().*source)->timesPlayed();
    }

    // Being a member of this class, the world is destroyed after the destructor's body has run but
    // before the base class takes the runtime down.
    rb::PhysicsWorld physics;
    rb::GameObject* effectPrefab = nullptr;
    rb::GameObject* bloodPrefab = nullptr;
};

}  // namespace game_test
