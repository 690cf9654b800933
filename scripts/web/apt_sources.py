#!/usr/bin/env python3
"""Prints deb-src lines for the Debian archives this machine installs from, so
that a private apt state can fetch source packages from the same mirrors
without changing the machine's own configuration.

Reads /etc/apt/sources.list, /etc/apt/sources.list.d/*.list and *.sources
(one-line and deb822 forms); keeps each entry's signed-by key. Archives that
are not Debian's own layout (a third party's) are kept too: apt skips a
source index that an archive does not have.
Usage: scripts/web/apt_sources.py [APT_ETC_DIR]"""
import glob
import os
import sys


def one_line_entries(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        for raw in f:
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            kind, words = words[0], words[1:]
            if kind not in ("deb", "deb-src"):
                continue
            options = {}
            if words and words[0].startswith("["):
                text = []
                while words:
                    text.append(words.pop(0))
                    if text[-1].endswith("]"):
                        break
                for option in " ".join(text).strip("[]").split():
                    key, _, value = option.partition("=")
                    options[key.lower()] = value
            if len(words) < 2:
                continue
            yield words[0], [words[1]], words[2:], options.get("signed-by", "")


def deb822_entries(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        stanzas = f.read().split("\n\n")
    for stanza in stanzas:
        fields, last = {}, None
        for raw in stanza.splitlines():
            if raw.startswith("#") or not raw.strip():
                continue
            if raw[0] in " \t" and last:
                fields[last] += " " + raw.strip()
                continue
            key, _, value = raw.partition(":")
            last = key.strip().lower()
            fields[last] = value.strip()
        if fields.get("enabled", "yes").lower() == "no":
            continue
        if "deb" not in fields.get("types", "").split() and "deb-src" not in fields.get("types", "").split():
            continue
        signed = fields.get("signed-by", "")
        if "\n" in signed or "BEGIN PGP" in signed:
            signed = ""  # an inline key: apt falls back to the trusted keys
        for uri in fields.get("uris", "").split():
            yield uri, fields.get("suites", "").split(), fields.get("components", "").split(), signed


def main():
    etc = sys.argv[1] if len(sys.argv) > 1 else "/etc/apt"
    files = [os.path.join(etc, "sources.list")] + sorted(glob.glob(os.path.join(etc, "sources.list.d", "*.list")))
    entries = []
    for path in files:
        if os.path.isfile(path):
            entries += one_line_entries(path)
    for path in sorted(glob.glob(os.path.join(etc, "sources.list.d", "*.sources"))):
        entries += deb822_entries(path)
    seen = set()
    for uri, suites, components, signed in entries:
        for suite in suites:
            line = "deb-src %s%s %s %s" % ("[signed-by=%s] " % signed if signed else "", uri, suite,
                                           " ".join(components))
            if line not in seen:
                seen.add(line)
                print(line.rstrip())
    if not seen:
        sys.exit("apt_sources: no Debian archive found in %s" % etc)


if __name__ == "__main__":
    main()
