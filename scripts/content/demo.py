"""The engine demo scene: bodies falling on a platform, a button that drops a crate, a label."""
from kit import *
from world import sprite, body, box, circle


def build():
    crate = obj("DemoCrate", (0, 0), [sprite("WoodCrate", 5, size=(1.6, 1.6)), body(3),
                                      box(1.6, 1.6)])
    write("templates", "DemoCrate", crate)
    objects = [
        obj("Main Camera", (0, 0, -10), [comp("Camera", orthographicSize=13.5,
                                             backgroundColor=[0.55, 0.78, 0.95, 1])]),
        obj("Background", (0, 0, 5), [comp("SpriteRenderer", picture="Background1",
                                           sortingOrder=-100, size=[48, 27])]),
        obj("Platform", (0, -8), [sprite("Platform", 2, size=(24, 1), mode="Sliced"),
                                  body(kind="Static"), box(24, 1)]),
        obj("Ball", (-3, 6), [sprite("Wheel", 5, size=(2, 2)), body(2), circle(1, bounce=0.4)]),
        obj("Stone", (3, 9), [sprite("Stone", 5, size=(2, 2)), body(5), box(2, 2)], rot=30),
        obj("Crate", (-7, 3), [sprite("WoodCrate", 5, size=(1.6, 1.6)), body(3), box(1.6, 1.6)],
            rot=-15),
        obj("TNT", (7, 12), [sprite("TNT", 5, size=(1.4, 1.4)), body(3), box(1.4, 1.4)], rot=10),
        obj("Canvas", (0, 0), [comp("Canvas"), comp("DemoSpawner", crate={"template": "DemoCrate"},
                                                    label=ref("Canvas/Label", "Text"))], [
            text("Label", (960, 980), "Crates: 0", size=64, w=800, h=110, color=[1, 1, 1, 1],
                 outline=4),
            button("SpawnCrate", (960, 120), ref("Canvas", "DemoSpawner"), "SpawnCrate",
                   picture="ButtonGreen", w=460, h=130, label="Drop a crate"),
        ]),
    ]
    write("scenes", "Demo", {"objects": objects})


if __name__ == "__main__":
    build()
