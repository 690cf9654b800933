#!/usr/bin/env python3
"""Checks the include rules that keep the code in layers (the test command runs it):

- only src/platform/sdl/ includes SDL2, only src/platform/physics/ Box2D and
  only src/platform/prefs/ SQLite, also through one of their own headers (the
  app, being the window front end, may include those of src/platform/sdl/);
- the engine (src/platform/) includes no game header, and art no game behaviour;
- only the app reaches the window back end (src/platform/sdl/), so everything
  else builds and runs headless; game code never includes the app;
- the level state (the files directly in src/level/) includes no behaviour:
  only the engine, analytics, the shared words and helpers, and its own floor;
- only the app includes the game's install and registry.

Prints each broken rule as FILE:LINE and exits 1 if there is one.
Usage: scripts/check_layers.py [SRC_DIR]"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
LIBRARIES = (("SDL", "platform/sdl/", "SDL2"), ("box2d/", "platform/physics/", "Box2D"),
             ("sqlite3", "platform/prefs/", "SQLite"))

GAME = ("level/", "shooting/", "projectiles/", "world/", "progress/", "tutorial/", "ads/",
        "analytics/", "services/", "game/", "demo/", "infinite/")
FLOOR_MAY_INCLUDE = ("platform/", "analytics/", "game/shared_words.h", "game/helpers.h")


def top(path):
    return path.split("/", 1)[0] + "/"


def in_floor(path):
    return path.startswith("level/") and path.count("/") == 1


def library_of(header, system, pulls):
    """The (owner, library) a header brings in, directly or through our own headers."""
    if system:
        for prefix, owner, what in LIBRARIES:
            if header.startswith(prefix):
                return owner, what
        return None
    return pulls.get(header)


def broken_rules(file, header, system, pulls):
    """Yields why `file` (relative to src/) may not include `header`."""
    library = library_of(header, system, pulls)
    if library and not file.startswith(library[0]):
        if not (file.startswith("app/") and library[0] == "platform/sdl/" and not system):
            yield "only src/%s includes %s" % library
    if system:
        return
    if file.startswith("platform/") and not header.startswith("platform/"):
        yield "the engine includes no game or app header"
    if file.startswith("art/") and top(header) in GAME + ("app/",):
        yield "pictures and sounds include no game behaviour"
    if header.startswith("platform/sdl/") and not file.startswith(("platform/sdl/", "app/")):
        yield "only the app reaches the window back end; the rest runs headless"
    if file.startswith(GAME + ("art/",)) and header.startswith("app/"):
        yield "game code never includes the app"
    if in_floor(file) and not (header.startswith(FLOOR_MAY_INCLUDE) or in_floor(header)):
        yield "the level state includes no behaviour"
    if header in ("game/install_game.h", "game/game_registry.h") and not (
            file.startswith("app/") or file.startswith("game/")):
        yield "only the app installs the game"


def includes_of(src):
    """{file relative to src/: [(line number, header, is a system header)]}"""
    found = {}
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            with open(path, encoding="utf-8") as f:
                found[rel] = [(n, m.group(2), m.group(1) == "<")
                              for n, m in ((n, INCLUDE.match(l)) for n, l in enumerate(f, 1)) if m]
    return found


def libraries_pulled(includes):
    """{our header: (owner, library)} for headers that bring in a library."""
    pulls = {}
    changed = True
    while changed:
        changed = False
        for file, lines in includes.items():
            if file in pulls or not file.endswith(".h"):
                continue
            for _, header, system in lines:
                library = library_of(header, system, pulls)
                if library:
                    pulls[file] = library
                    changed = True
                    break
    return pulls


def check(src):
    includes = includes_of(src)
    pulls = libraries_pulled(includes)
    problems = []
    for file in sorted(includes):
        for number, header, system in includes[file]:
            for why in broken_rules(file, header, system, pulls):
                problems.append("src/%s:%d: includes %s: %s" % (file, number, header, why))
    return problems


def main(args):
    src = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                            "src")
    problems = check(src)
    for p in problems:
        print(p)
    if problems:
        print("%d include(s) break the layering (see scripts/check_layers.py)" % len(problems))
        return 1
    print("layers: every include keeps to its layer")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
