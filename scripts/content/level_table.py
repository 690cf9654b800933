"""The level table (data/GameData.json): one row per build index with the
arrows, balloons and bombs a level grants. Row 0 belongs to no level.

The star columns are carried in every row; the star rating does not read them.
Every level grants at least one arrow or bomb: balloons alone never keep a
level going, so a level of balloons only would be lost at its first frame."""
from kit import write


def row(arrows, info, balloons=0, bombs=0, three_star=None):
    return {"KnifeForLevel": arrows, "BaloonForLevel": balloons, "BombForLevel": bombs,
            "OneStarArrows": 1, "TwoStarArrows": 2,
            "ThreeStarArrows": arrows if three_star is None else three_star, "Info": info}


# Arrows per level by act, and the rows that differ from their act.
ACT_ARROWS = {1: 3, 2: 3, 3: 2, 4: 3, 5: 3, 6: 2}
SPECIAL = {
    1: row(3, "first contact: one enemy, an obvious shot"),
    3: row(1, "bomb tutorial", bombs=2, three_star=1),
    6: row(4, "act 1"),
    7: row(1, "balloon tutorial", balloons=2, three_star=1),
    8: row(2, "act 1: three enemies, two arrows and a ring"),
    10: row(1, "act 1 finale: one shot of each kind", balloons=1, bombs=1, three_star=1),
    18: row(2, "act 2 help line: a TNT chain into a bunker"),
    # Act 2 (scripts/content/act2.py): as many shots as the plan needs.
    11: row(2, "act 2: TNT over a fence"),
    12: row(2, "act 2: the wooden house's window"),
    13: row(2, "act 2: one rope for three enemies"),
    14: row(2, "act 2: a TNT chain"),
    15: row(2, "act 2: a wheel to bowl with"),
    16: row(2, "act 2: the chain's missing crate"),
    17: row(2, "act 2: a cart of TNT down a hill"),
    19: row(2, "act 2: drop the crate, then set it off"),
    20: row(2, "act 2 finale: rope, cart, bomb", bombs=1),
}

def rows():
    from act3 import ROWS as act3_rows  # act 3 keeps its rows beside its levels
    from act4 import ROWS as act4_rows  # so does act 4
    from act5 import ROWS as act5_rows  # and act 5
    special = {**SPECIAL, **{n: row(**r) for n, r in act3_rows.items()},
               **{n: row(**r) for n, r in act4_rows.items()},
               **{n: row(**r) for n, r in act5_rows.items()}}
    table = [dict(row(0, "row 0 belongs to no level"), OneStarArrows=0, TwoStarArrows=0)]
    for n in range(1, 61):
        act = (n - 1) // 10 + 1
        table.append(special.get(n) or row(ACT_ARROWS[act], "act %d" % act))
    return table


def build():
    write("data", "GameData",
          {"type": "MyScriptableObjectClass", "objectName": "GameData", "Levels": rows()})


if __name__ == "__main__":
    build()
