#!/usr/bin/env python3
"""Regenerates all of assets/ from the content scripts beside this file.

    scripts/content/build.py           rewrite every scene, template and data file
    scripts/content/build.py --check   write them into a temporary folder and compare
                                       with assets/; exit 1 and show the difference

Every script here with a build() function takes part; each file is written by
exactly one script, and placeholders.py runs last to fill the scenes of the
build list that no other script wrote. A JSON file under assets/ that no
script writes is an error too."""
import difflib
import importlib
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
TOOLS = {"build", "kit", "find_shots"}  # scripts here that write no content
LAST = "placeholders"


def generate():
    sys.path.insert(0, HERE)
    import kit
    names = sorted(f[:-3] for f in os.listdir(HERE) if f.endswith(".py") and f[:-3] not in TOOLS)
    names = [n for n in names if n != LAST] + [LAST]
    for name in names:
        module = importlib.import_module(name)
        if hasattr(module, "build"):
            kit.current_script = name + ".py"
            module.build()
    return kit.written


def json_files(root):
    found = set()
    for folder, _, files in os.walk(root):
        for f in files:
            if f.endswith(".json"):
                found.add(os.path.relpath(os.path.join(folder, f), root))
    return found


def check():
    with tempfile.TemporaryDirectory() as out:
        env = dict(os.environ, RAVELBROOK_CONTENT_OUT=out)
        if subprocess.run([sys.executable, os.path.abspath(__file__)], env=env).returncode != 0:
            print("content: the content scripts failed (above)")
            return 1
        made, committed = json_files(out), json_files(ASSETS)
        problems = []
        for rel in sorted(committed - made):
            problems.append("assets/%s: no content script writes it" % rel)
        for rel in sorted(made - committed):
            problems.append("assets/%s: written by the scripts but not committed" % rel)
        for rel in sorted(made & committed):
            with open(os.path.join(ASSETS, rel)) as a, open(os.path.join(out, rel)) as b:
                old, new = a.read(), b.read()
            if old != new:
                diff = difflib.unified_diff(old.splitlines(True), new.splitlines(True),
                                            "assets/" + rel + " (committed)",
                                            "assets/" + rel + " (from the scripts)")
                problems.append("".join(list(diff)[:80]).rstrip("\n"))
        if problems:
            print("\n".join(problems))
            print("\nThe committed content differs from what scripts/content/ writes: "
                  "run scripts/content/build.py and commit the result.")
            return 1
    print("content: assets/ is what scripts/content/ writes")
    return 0


def main(args):
    if args == ["--check"]:
        return check()
    if args:
        sys.exit(__doc__)
    generate()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
