#!/usr/bin/env python3
"""The browser build played in headless Chromium, as on a phone.

Serves build-web/ on localhost, opens it in Chromium with a phone's screen
(915 x 412, landscape) and touch, and drives it through the DevTools protocol
(over a pipe: no downloaded browser, no extra module). It taps New Play on
the menu, plays Level1's stored winning shot with a finger (a second finger
touching down and lifting mid-aim must not take the shot over), checks the
win and that the sound started at the first touch, waits for the save,
reloads the page and checks that the progress stayed; turns the phone to
portrait (412 x 915), checks the canvas and plays Level2's stored solution
there; then closes the browser and opens the page again on the same profile.
The game is only asked questions (Module.ccall("rb_probe")): it is played by
touch events alone.

Screenshots go to DIR/shots: menu_landscape, level_aim_landscape,
win_landscape, menu_after_reload, menu_portrait, level_aim_portrait, win_portrait.
Figures (first menu frame, frame time in a level, memory) are printed as one
JSON line. Exits 1, saying why, on any failure; it never skips.
Usage: tests/web/browser_test.py BUILD_WEB_DIR"""
import base64
import fcntl
import json
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "web"))
import serve  # noqa: E402

LANDSCAPE = (915, 412)
PORTRAIT = (412, 915)
PIXEL_RATIO = 2
# Generous bounds for a slow shared machine; a healthy run takes a fraction.
LOAD_TIMEOUT = 90
PLAY_TIMEOUT = 40
ARROWS = "InGameUI(Clone)/LevelModeHUD/Shots/ArrowButton/KnifeCount:Text.text"


class Failure(Exception):
    pass


class Browser:
    """Chromium with its DevTools protocol on fds 3 and 4 (--remote-debugging-pipe)."""

    def __init__(self, chromium, profile):
        to_child, self._write = os.pipe()
        self._read, from_child = os.pipe()

        def pipes():
            # Moved out of the way first: either may already sit on 3 or 4.
            high = [fcntl.fcntl(fd, fcntl.F_DUPFD, 10) for fd in (to_child, from_child)]
            os.dup2(high[0], 3)
            os.dup2(high[1], 4)

        args = [
            chromium, "--headless=new", "--no-sandbox", "--remote-debugging-pipe",
            "--user-data-dir=" + profile, "--no-first-run", "--no-default-browser-check",
            "--disable-extensions", "--disable-background-networking", "--disable-sync",
            "--disable-component-update", "--disable-default-apps", "--mute-audio",
            # As on a phone: sound waits for the player's first touch.
            "--autoplay-policy=user-gesture-required",
            # WebGL without a GPU.
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            # Frames keep coming although nobody looks at the headless window.
            "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
            "--window-size=%d,%d" % LANDSCAPE, "about:blank",
        ]
        self.proc = subprocess.Popen(args, preexec_fn=pipes, close_fds=False,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        os.close(to_child)
        os.close(from_child)
        self._next = 0
        self._replies = {}
        self._lock = threading.Condition()
        self.events = queue.Queue()
        self.console = []
        threading.Thread(target=self._reader, daemon=True).start()
        self._stderr = []
        threading.Thread(target=self._drain, daemon=True).start()

    def _drain(self):
        for line in self.proc.stderr:
            self._stderr.append(line.decode(errors="replace").rstrip())

    def _reader(self):
        buffer = b""
        while True:
            chunk = os.read(self._read, 1 << 16)
            if not chunk:
                break
            buffer += chunk
            while b"\0" in buffer:
                raw, buffer = buffer.split(b"\0", 1)
                message = json.loads(raw)
                if "id" in message:
                    with self._lock:
                        self._replies[message["id"]] = message
                        self._lock.notify_all()
                else:
                    self._event(message)
        with self._lock:
            self._replies[None] = True
            self._lock.notify_all()

    def _event(self, message):
        method, params = message.get("method"), message.get("params", {})
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            self.console.append("%s: %s" % (params.get("type"), text))
        elif method == "Runtime.exceptionThrown":
            details = params.get("exceptionDetails", {})
            self.console.append("exception: %s" % details.get("exception", {}).get("description", details.get("text")))
        self.events.put(message)

    def call(self, method, session=None, timeout=60, **params):
        with self._lock:
            self._next += 1
            ident = self._next
        message = {"id": ident, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self._write, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._lock:
            while ident not in self._replies:
                if None in self._replies:
                    raise Failure("Chromium closed its DevTools pipe: %s" % "\n".join(self._stderr[-20:]))
                left = deadline - time.monotonic()
                if left <= 0:
                    raise Failure("Chromium did not answer %s within %d s" % (method, timeout))
                self._lock.wait(left)
            reply = self._replies.pop(ident)
        if "error" in reply:
            raise Failure("%s failed: %s" % (method, reply["error"].get("message")))
        return reply.get("result", {})

    def close(self):
        if self.proc.poll() is not None:
            return
        try:
            self.call("Browser.close", timeout=10)
        except (Failure, OSError):
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


# Headless Chromium lets any page play sound; a phone's browser does not. This
# holds the page to a phone's rule: a sound context made before the player's
# first touch starts suspended, and resumes only inside a touch's end, a
# click or a key (a user activation).
PHONE_AUTOPLAY = """
(() => {
  const Real = window.AudioContext || window.webkitAudioContext;
  if (!Real) return;
  class PhoneAudioContext extends Real {
    constructor(...args) {
      super(...args);
      this.waiting = [];
      if (!navigator.userActivation.isActive) super.suspend();
    }
    // As the standard says: a resume that is not allowed waits for one that is.
    resume() {
      if (!navigator.userActivation.isActive) return new Promise((done) => this.waiting.push(done));
      return super.resume().then(() => this.waiting.splice(0).forEach((done) => done()));
    }
  }
  window.AudioContext = window.webkitAudioContext = PhoneAudioContext;
})();
"""


class Page:
    def __init__(self, browser, url):
        self.browser = browser
        target = browser.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = browser.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.call("Page.addScriptToEvaluateOnNewDocument", source=PHONE_AUTOPLAY)
        self.url = url

    def call(self, method, **params):
        return self.browser.call(method, session=self.session, **params)

    def screen(self, size):
        width, height = size
        landscape = width > height
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=PIXEL_RATIO, mobile=True,
                  screenOrientation={"type": "landscapePrimary" if landscape else "portraitPrimary",
                                     "angle": 90 if landscape else 0})

    def js(self, expression, wait=False):
        reply = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=wait)
        if "exceptionDetails" in reply:
            details = reply["exceptionDetails"]
            why = details.get("exception", {}).get("description") or details.get("text")
            raise Failure("the page could not run %s: %s" % (expression, why))
        return reply["result"].get("value")

    def ask(self, question):
        text = self.js("Module.ccall('rb_probe', 'string', ['string'], [%s])" % json.dumps(question))
        answer = json.loads(text)
        if "error" in answer:
            raise Failure("the game could not answer '%s': %s" % (question, answer["error"]))
        return answer

    def frames(self, count=1):
        """Returns after `count` animation frames of the page."""
        self.js("new Promise(done => { let n = %d; const f = () => (--n > 0 ? requestAnimationFrame(f) : done());"
                " requestAnimationFrame(f); })" % count, wait=True)

    def until(self, what, test, timeout):
        deadline = time.monotonic() + timeout
        while True:
            value = test()
            if value:
                return value
            if time.monotonic() > deadline:
                raise Failure("%s did not happen within %d s%s" % (what, timeout, self.console_tail()))
            self.frames(2)

    def console_tail(self):
        lines = self.browser.console[-15:]
        return ("; the page's last console lines:\n  " + "\n  ".join(lines)) if lines else ""

    def load(self, reload=False):
        if reload:
            self.js("window.rbLeft = true")  # the old page answers until the new one comes
            self.call("Page.reload", ignoreCache=True)
        else:
            self.call("Page.navigate", url=self.url)
        started = time.monotonic()
        ms = self.until("the first frame of the game", lambda: self.js(
            "!window.rbLeft && typeof Module === 'object' && Module.rbFirstFrameMs !== undefined"
            " ? Module.rbFirstFrameMs : 0"), LOAD_TIMEOUT)
        self.check_page()
        return ms, time.monotonic() - started

    def check_page(self):
        errors = [line for line in self.browser.console if line.startswith(("exception", "error"))]
        if errors:
            raise Failure("the page reported errors:\n  " + "\n  ".join(errors))

    def touch(self, kind, points):
        self.call("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": i} for i, (x, y) in points])

    def tap(self, x, y):
        self.touch("touchStart", [(0, (x, y))])
        self.frames(2)
        self.touch("touchEnd", [])
        self.frames(2)

    def tap_button(self, name):
        point = self.ask("button " + name)
        self.tap(point["x"], point["y"])

    def shot(self, folder, name):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        path = os.path.join(folder, name + ".png")
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
        return path


def expect(what, got, wanted):
    if got != wanted:
        raise Failure("%s: expected %r, got %r" % (what, wanted, got))


def stored_shot(level):
    """The first wait and aim of `level`'s stored solution."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "solutions", level + ".txt")
    wait, aim = None, None
    with open(path) as f:
        for line in f:
            words = line.split()
            if words[:1] == ["wait"] and wait is None:
                wait = float(words[1])
            elif words[:1] == ["aim"]:
                aim = (float(words[1]), float(words[2]))
                break
    if wait is None or aim is None:
        raise Failure("%s has no wait and aim to play" % path)
    return wait, aim


def stored_play(level):
    """The steps of `level`'s stored solution up to its checks: (wait, s), (aim, angle,
    strength) and (click, name)."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "solutions", level + ".txt")
    if not os.path.isfile(path):
        raise Failure("%s has no stored solution to play (%s)" % (level, path))
    steps = []
    with open(path) as f:
        for line in f:
            words = line.split()
            if words[:1] == ["expect"]:
                break
            if words[:1] == ["wait"]:
                steps.append(("wait", float(words[1])))
            elif words[:1] == ["aim"]:
                steps.append(("aim", float(words[1]), float(words[2])))
            elif words[:1] == ["click"]:
                steps.append(("click", words[1]))
    return steps


def wait_real(page, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        page.frames(2)


def drag(page, start, end, steps, second_finger=None):
    """Presses at `start`, pulls to `end` over `steps` frames and holds there;
    a second finger may touch down and lift on the way. Returns before the release."""
    page.touch("touchStart", [(0, start)])
    page.frames(2)
    for i in range(1, steps + 1):
        t = i / steps
        point = (start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t)
        fingers = [(0, point)]
        if second_finger and i == steps // 2:
            page.touch("touchStart", fingers + [(1, second_finger)])
            page.frames(2)
            # A list without the second finger lifts it alone (a touchEnd lifts all).
            page.touch("touchMove", fingers + [(1, second_finger)])
            page.frames(2)
        page.touch("touchMove", fingers)
        page.frames(1)
    page.frames(3)


def run(build, shots):
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        raise Failure("Chromium is not installed (Debian package chromium)")
    for name in ("index.html", "ravelbrook.js", "ravelbrook.wasm", "ravelbrook.data"):
        if not os.path.isfile(os.path.join(build, name)):
            raise Failure("%s/%s is missing; build it with scripts/web.sh" % (build, name))
    os.makedirs(shots, exist_ok=True)
    server, url = serve.serve(build, 0)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    profile = tempfile.mkdtemp(prefix="ravelbrook-chromium-")
    browser = Browser(chromium, profile)
    figures = {}
    try:
        page = Page(browser, url)
        page.screen(LANDSCAPE)
        first_ms, _ = page.load()
        figures["first_menu_frame_ms"] = round(first_ms)
        figures["program_ready_ms"] = round(page.js("Module.rbReadyMs || 0"))
        figures["download_kb"] = round(page.js(
            "performance.getEntriesByType('resource').reduce((n, e) => n + e.transferSize, 0)") / 1024)
        expect("the first scene", page.ask("scene")["scene"], "MainMenu")
        expect("the store kept in the browser's storage", page.ask("saved")["lasting"], True)
        expect("the canvas's pixels", page.js("[canvas.width, canvas.height]"),
               [LANDSCAPE[0] * PIXEL_RATIO, LANDSCAPE[1] * PIXEL_RATIO])
        page.frames(10)
        page.shot(shots, "menu_landscape")
        expect("the sound before any touch", page.js("Module.rbSoundState()"), "suspended")

        page.tap_button("NewPlayNutton")
        page.until("Level1 after New Play", lambda: page.ask("scene")["scene"] == "Level1", PLAY_TIMEOUT)
        page.until("the sound after the first touch", lambda: page.js("Module.rbSoundState()") == "running", 10)
        expect("Level1's stars before playing", page.ask("pref Level1_stars")["value"], 0)

        wait, (angle, strength) = stored_shot("Level1")
        wait_real(page, wait + 0.3)
        aim = page.ask("aim %g %g" % (angle, strength))
        start, end = tuple(aim["start"]), tuple(aim["end"])
        # Frame times in the level, measured by the page while the shot is aimed and flies.
        page.js("window.rbFrames = []; (function f(t) { rbFrames.push(t);"
                " if (rbFrames.length < 400) requestAnimationFrame(f); })(performance.now())")
        drag(page, start, end, 12, second_finger=(LANDSCAPE[0] * 0.85, LANDSCAPE[1] * 0.2))
        expect("the arrows while the first finger still aims", page.ask("field " + ARROWS)["value"], "3")
        page.shot(shots, "level_aim_landscape")
        page.touch("touchEnd", [])
        page.until("Level1's win screen", lambda: page.ask("active InGameUI.GameWonUi")["value"], PLAY_TIMEOUT)
        expect("GameManager.GameOver", page.ask("field GameManager.GameOver")["value"], False)
        expect("Level1's stars", page.ask("pref Level1_stars")["value"], 3)
        wait_real(page, 1.0)
        page.shot(shots, "win_landscape")
        times = page.js("rbFrames.slice(1).map((t, i) => t - rbFrames[i])")
        if times:
            times.sort()
            figures["level_frame_ms_median"] = round(times[len(times) // 2], 1)
            figures["level_frame_ms_p95"] = round(times[int(len(times) * 0.95)], 1)
        figures["wasm_heap_mb"] = round(page.js("HEAPU8.length") / (1 << 20), 1)
        figures["js_heap_mb"] = round(page.js("performance.memory ? performance.memory.usedJSHeapSize : 0") / (1 << 20), 1)

        # The store writes within a frame or two; the copy to the browser's
        # storage follows. Then the page may go.
        wait_real(page, 1.0)
        page.until("the save to the browser's storage", lambda: not page.ask("saved")["saving"], 20)
        saves = page.ask("saved")["saves"]
        if saves < 1:
            raise Failure("nothing was copied to the browser's storage")
        page.load(reload=True)
        expect("the scene after the reload", page.ask("scene")["scene"], "MainMenu")
        expect("Level1's stars after the reload", page.ask("pref Level1_stars")["value"], 3)
        page.frames(10)
        page.shot(shots, "menu_after_reload")

        page.screen(PORTRAIT)
        page.until("the canvas turned to portrait", lambda: page.js("[canvas.width, canvas.height]") ==
                   [PORTRAIT[0] * PIXEL_RATIO, PORTRAIT[1] * PIXEL_RATIO], 10)
        page.frames(10)
        page.shot(shots, "menu_portrait")
        # New Play goes on to the next level; its stored solution is played
        # in portrait, a shot at a time, with the waits in real time.
        page.tap_button("NewPlayNutton")
        page.until("Level2 from New Play in portrait", lambda: page.ask("scene")["scene"] == "Level2",
                   PLAY_TIMEOUT)
        shown = False
        for step in stored_play("Level2"):
            if step[0] == "wait":
                wait_real(page, step[1] + 0.2)
            elif step[0] == "click":
                page.tap_button(step[1])
            else:
                aim = page.ask("aim %g %g" % step[1:])
                drag(page, tuple(aim["start"]), tuple(aim["end"]), 8)
                if not shown:
                    page.shot(shots, "level_aim_portrait")
                    shown = True
                page.touch("touchEnd", [])
        page.until("Level2's win screen in portrait", lambda: page.ask("active InGameUI.GameWonUi")["value"],
                   PLAY_TIMEOUT)
        expect("Level2's stars", page.ask("pref Level2_stars")["value"], 3)
        wait_real(page, 1.0)
        page.shot(shots, "win_portrait")
        page.check_page()

        # The tab and the browser closed, then opened again on the same profile.
        browser.close()
        browser = Browser(chromium, profile)
        page = Page(browser, url)
        page.screen(LANDSCAPE)
        page.load()
        expect("Level1's stars after the browser was closed", page.ask("pref Level1_stars")["value"], 3)
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    return figures


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: tests/web/browser_test.py BUILD_WEB_DIR")
    build = os.path.abspath(sys.argv[1])
    shots = os.path.join(build, "shots")
    try:
        figures = run(build, shots)
    except Failure as e:
        print("browser test FAILED: %s" % e, file=sys.stderr)
        sys.exit(1)
    print(json.dumps(figures))
    print("browser test passed; screenshots in %s" % shots)


if __name__ == "__main__":
    main()
