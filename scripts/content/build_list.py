"""The build list: the scenes by build index. 0 is the main menu, N is level N
for N = 1..60, and the infinite mode comes last."""
from kit import write

SCENES = ["MainMenu"] + ["Level%d" % n for n in range(1, 61)] + ["InfiniteMode"]


def build():
    write("", "build", {"scenes": SCENES})


if __name__ == "__main__":
    build()
