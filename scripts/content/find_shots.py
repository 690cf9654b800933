"""Finds winning shots for a level by trying angles and strengths through
`ravelbrook sim`, one enemy at a time. For tuning content; the shots it finds
go into tests/scenarios/levels/LevelN_win.txt.

    python3 find_shots.py build/src/ravelbrook Level4:1 Level6:2
"""
import concurrent.futures as cf
import os
import subprocess
import sys
import tempfile


def holds(exe, level, shots, enemies_left):
    lines = ["load %s" % level, "frames 10"]
    for angle, strength in shots:
        lines += ["aim %s %s" % (angle, strength), "wait 2.5"]
    lines += ["expect field GameManager.BadPeopleInScene <= %d" % enemies_left,
              "expect field GameManager.GameOver == false"]
    with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
        f.write("\n".join(lines) + "\n")
    try:
        return subprocess.run([exe, "sim", f.name], capture_output=True).returncode == 0
    finally:
        os.remove(f.name)


def solve(exe, level, enemies, strengths=(1.0, 0.8, 0.6), most_shots=3):
    shots = []
    while enemies > 0 and len(shots) < most_shots:
        tries = [(a, s) for s in strengths for a in range(-30, 85, 2)]
        with cf.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
            results = list(pool.map(lambda t: (t, holds(exe, level, shots + [t], enemies - 1)), tries))
        good = [t for t, ok in results if ok]
        if not good:
            return None
        shots.append(good[len(good) // 2])  # the middle of a working range is the least fragile
        enemies -= 1
    return shots


if __name__ == "__main__":
    exe = sys.argv[1]
    for arg in sys.argv[2:]:
        level, enemies = arg.split(":")
        print(level, solve(exe, level, int(enemies)))
