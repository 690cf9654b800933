#!/usr/bin/env python3
"""Checks that every designed level ships its solution (the test command runs it):
a level scene with a level state (a GameManager) has assets/solutions/LevelN.txt,
and every solution there belongs to such a level. CTest replays each solution
(solution.LevelN); this check makes sure none is missing.

Find a level's solution with `build/src/ravelbrook solve LevelN > assets/solutions/LevelN.txt`.
Prints each problem and exits 1 if there is one.
Usage: scripts/check_solutions.py [ASSETS_DIR]"""
import json
import os
import re
import sys

LEVEL = re.compile(r"^Level([0-9]+)\.(json|txt)$")


def has_level_state(scene_file):
    with open(scene_file) as f:
        scene = json.load(f)

    def walk(objects):
        for o in objects:
            if any(c.get("type") == "GameManager" for c in o.get("components", [])):
                return True
            if walk(o.get("children", [])):
                return True
        return False

    return walk(scene.get("objects", []))


def levels_in(folder, extension):
    found = set()
    for name in os.listdir(folder) if os.path.isdir(folder) else []:
        m = LEVEL.match(name)
        if m and m.group(2) == extension:
            found.add(int(m.group(1)))
    return found


def check(assets):
    scenes = os.path.join(assets, "scenes")
    solutions = os.path.join(assets, "solutions")
    designed = {n for n in levels_in(scenes, "json")
                if has_level_state(os.path.join(scenes, "Level%d.json" % n))}
    solved = levels_in(solutions, "txt")
    problems = []
    for n in sorted(designed - solved):
        problems.append("Level%d is designed but has no assets/solutions/Level%d.txt "
                        "(ravelbrook solve Level%d > assets/solutions/Level%d.txt)" % (n, n, n, n))
    for n in sorted(solved - designed):
        problems.append("assets/solutions/Level%d.txt belongs to no designed level" % n)
    return problems, len(designed)


def main(args):
    assets = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                               "assets")
    problems, designed = check(assets)
    for p in problems:
        print(p)
    if problems:
        return 1
    print("solutions: each of the %d designed levels ships one" % designed)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
