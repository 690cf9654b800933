"""Shot labs: small scenes outside the build list, one per kind of shot, laid
out so that each rule of the bombs, TNT, balloons and knives can be seen
happening (`ravelbrook play --scene LabBombs`) and checked by the scenario
scripts under tests/scenarios/shots/. They grant their own shots."""
from kit import *
from levels import (ARCHER_X, GROUND_TOP, archer_on, base, enemy, ally, pedestal,
                    pedestal_under_archer, platform, wall)
import world


def lab(archer_top, objects, arrows=0, bombs=0, balloons=0, ultra=0):
    scene = base(1, archer_on(ARCHER_X, archer_top), objects)
    for o in scene["objects"]:
        if o.get("name") == "GameManager":
            gm = o["components"][0]
            # No row of the level table: the scene's own counts stand.
            gm.update(KnifeOfLevel=arrows, BombOfLevel=bombs, BaloonOfLevel=balloons,
                      UltraOfLevel=ultra)
    return scene


def lab_bombs():
    # Two enemies in a row: the near one to be made dead (a bomb bounces off
    # it), the far one a bomb rides on until its fuse runs out.
    top = GROUND_TOP + 1.2
    return lab(top, [
        pedestal_under_archer(top),
        enemy("EnemyNear", -7, GROUND_TOP),
        enemy("EnemyFar", 1, GROUND_TOP),
    ], arrows=1, bombs=3)


def lab_tnt():
    # Two crates side by side, each in the other's blast, and an enemy in
    # reach of the far one only. One arrow into the near crate does it all.
    top = GROUND_TOP + 1.2
    return lab(top, [
        pedestal_under_archer(top),
        inst("TNT", "TNT_Near", (-2, GROUND_TOP + 0.75)),
        inst("TNT", "TNT_Far", (1, GROUND_TOP + 0.75)),
        enemy("Enemy", 4, GROUND_TOP),
    ], arrows=2)


def lab_tnt_ally():
    # A crate with the last enemy and an ally beyond it, both in its reach:
    # its blast takes the shots away for harming the ally, and wins the level
    # all the same.
    top = GROUND_TOP + 1.2
    return lab(top, [
        pedestal_under_archer(top),
        inst("TNT", "TNT", (0, GROUND_TOP + 0.75)),
        enemy("Enemy", 2, GROUND_TOP),
        ally("Ally", 3.3, GROUND_TOP),
    ], arrows=2, bombs=1, balloons=1)


def lab_balloons():
    # A low wall the balloon bounces off without tying, an enemy to lift
    # into the sky, and a placed balloon floating untied.
    top = GROUND_TOP + 1.2
    return lab(top, [
        pedestal_under_archer(top),
        wall("Wall", -9, GROUND_TOP, 2.0),
        enemy("Enemy", 0, GROUND_TOP),
        inst("Baloon", "FloatingBaloon", (-6, 3)),
    ], arrows=3, balloons=3)


def lab_knives():
    # A TNT crate, a stone bobbing up and down, and a crate hanging from a
    # rope.
    top = GROUND_TOP + 1.2
    r = world.rope(prefix="Rope/")
    r["position"] = [11, 5.5]
    world.tie(r, {"ref": "WoodCrate_Hanging", "component": "Rigidbody2D"}, (0, 0.5), load=2.0)
    return lab(top, [
        pedestal_under_archer(top),
        inst("TNT", "TNT", (-7, GROUND_TOP + 0.75)),
        inst("Stone", "Stone_Moving", (-1, 5), sets={
            "Rigidbody2D.bodyType": "Kinematic",
            "SpriteRenderer.size": [2, 2], "BoxCollider2D.size": [2, 2]},
            components=[comp("TrignometricMovement", Distance=[0, 1.5, 0],
                             MovementFrequency=[0, 2, 0])]),
        r,
        inst("WoodCrate", "WoodCrate_Hanging", (11, 5.5 - 0.15 - 8 * 0.42 - 0.5)),
        enemy("Enemy", 13, GROUND_TOP),
    ], arrows=1, ultra=4)


def build():
    write("scenes", "LabBombs", lab_bombs())
    write("scenes", "LabTNT", lab_tnt())
    write("scenes", "LabTNTAlly", lab_tnt_ally())
    write("scenes", "LabBalloons", lab_balloons())
    write("scenes", "LabKnives", lab_knives())


if __name__ == "__main__":
    build()
