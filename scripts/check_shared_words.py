#!/usr/bin/env python3
"""Checks that the words behaviours share are spelt once (the test command runs it).

Every store key, key part, tag word and scene name that src/game/shared_words.h
spells must not appear as a string literal anywhere else in src/: code uses
the header's names (keys::Gold, tags::Char, scenes::Level7). Names of fields,
operations, registered types and enumeration values are the game's own and
may coincide with a word; pictures (src/art/) are content names. Comments are
not code.

Nor may a behaviour's registered name appear as a literal outside its
registration and its typeName(): another behaviour is found by its C++ type.

Prints each stray literal as FILE:LINE and exits 1 if there is one.
Usage: scripts/check_shared_words.py [SRC_DIR]"""
import os
import re
import sys

LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
# Lines that declare the game's own names: fields, operations, types, enum values.
OWN_NAMES = re.compile(r'\bf\("|\.operation\("|\.add<|typeName\(\) const|kTypeName\s*=|std::array\{')
HEADER = "game/shared_words.h"
REGISTRY = "game/game_registry.cpp"
REGISTERED = re.compile(r'\.add<[^>]+>\("([^"]+)"')


def code_lines(text):
    """The lines of a source file with comments blanked out (lines keep their numbers)."""
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return [re.sub(r"//.*", "", line) for line in text.split("\n")]


def words(src):
    with open(os.path.join(src, HEADER), encoding="utf-8") as f:
        return {w for line in code_lines(f.read()) for w in LITERAL.findall(line) if w}


def registered_names(src):
    with open(os.path.join(src, REGISTRY), encoding="utf-8") as f:
        return set(REGISTERED.findall(f.read()))


def check(src):
    shared = words(src)
    types = registered_names(src)
    problems = []
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            if rel.startswith(("art/", "game/shared_words.")):
                continue
            with open(path, encoding="utf-8") as f:
                lines = code_lines(f.read())
            for number, line in enumerate(lines, 1):
                if OWN_NAMES.search(line):
                    continue
                for word in LITERAL.findall(line):
                    if word in shared:
                        problems.append('src/%s:%d: "%s" is a shared word: use its name from %s'
                                        % (rel, number, word, HEADER))
                    elif word in types:
                        problems.append('src/%s:%d: "%s" names a behaviour: find it by its C++ '
                                        'type' % (rel, number, word))
    return problems


def main(args):
    src = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                            "src")
    problems = check(src)
    for p in problems:
        print(p)
    if problems:
        print("%d literal(s) spell a shared word or a behaviour's name (see scripts/%s)" %
              (len(problems), os.path.basename(__file__)))
        return 1
    print("shared words: each is spelt once, in src/%s" % HEADER)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
