#!/usr/bin/env python3
"""The browser build in a real browser: headless Chromium, driven over its DevTools protocol.

    tests/web/browser_test.py BUILD_DIR [--screenshot FILE] [--measure SECONDS]
    tests/web/browser_test.py BUILD_DIR --skip-without-build    (as ./test runs it: exit 77 if absent)

BUILD_DIR holds index.html, zorvik.js, .wasm and .data. The page is served on a loopback port; the
browser runs with a fresh profile, so its storage starts empty. Checks, in order:
  - the splash draws frames that advance, and the canvas is not blank;
  - a setting the game writes at start ("appStartedNumber") and one written through the page
    survive a reload;
  - a reload right after a write keeps the old or the new settings, never a torn file;
  - a settings file that is not JSON is kept aside, and a bad flag is shown on the page;
  - in a stage, a touch on the start circle starts the run (the circle goes) and the sound, which
    did not run before it; frames go on and the stage is drawn;
  - the browser's back button pauses (the game's back key) without leaving the page, Escape resumes;
  - nothing in the page threw.
Prints the figures (first frame, frames per second, main-thread time per frame) as it goes.
Standard library only: the protocol goes over a pipe (--remote-debugging-pipe), not a websocket.
"""
import argparse
import functools
import http.server
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib

TIMEOUT = 60.0


class Browser:
    """Chromium with the DevTools protocol on fds 3 (to it) and 4 (from it), NUL-separated JSON."""

    def __init__(self, profile):
        exe = shutil.which("chromium") or shutil.which("chromium-browser")
        if not exe:
            raise SystemExit("browser_test: chromium not found (scripts/install-deps --web installs it)")
        to_r, self.to_w = os.pipe()
        self.from_r, from_w = os.pipe()
        args = [exe, "--headless=new", "--remote-debugging-pipe", "--user-data-dir=" + profile,
                "--no-first-run", "--no-default-browser-check", "--disable-gpu-sandbox",
                "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--mute-audio",
                "--autoplay-policy=user-gesture-required", "--window-size=540,960", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium refuses to run as root with its sandbox

        def pipes():
            os.dup2(to_r, 3)
            os.dup2(from_w, 4)
        self.proc = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, preexec_fn=pipes, pass_fds=(3, 4))
        os.close(to_r)
        os.close(from_w)
        self.buffer = b""
        self.next_id = 0
        self.events = []
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        for domain in ("Page", "Runtime"):
            self.call(domain + ".enable", session=True)

    def _read_message(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.from_r, 1 << 16)
            if not chunk:
                raise RuntimeError("the browser closed its protocol pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, session=False, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = self.session
        os.write(self.to_w, json.dumps(message).encode() + b"\0")
        while True:
            reply = self._read_message()
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(method + ": " + reply["error"].get("message", str(reply)))
                return reply.get("result", {})
            if "method" in reply:
                self.events.append(reply)

    def eval(self, expression):
        r = self.call("Runtime.evaluate", session=True, expression=expression, awaitPromise=True,
                      returnByValue=True)
        if "exceptionDetails" in r:
            raise RuntimeError("in the page: " + expression + ": " + json.dumps(r["exceptionDetails"])[:400])
        return r["result"].get("value")

    def wait_for(self, expression, what, timeout=TIMEOUT):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            try:
                value = self.eval(expression)
            except RuntimeError:
                value = None  # the page is between documents
            if value:
                return value
            time.sleep(0.05)
        log = [e["params"] for e in self.events if e["method"] in ("Runtime.consoleAPICalled", "Runtime.exceptionThrown")]
        raise AssertionError("timed out waiting for " + what + "; page log: " + json.dumps(log[-15:])[:3000])

    def close(self):
        try:
            self.call("Browser.close")
        except (RuntimeError, OSError):
            pass
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def png_pixels(data):
    """Width, height and rows of RGB(A) tuples of an 8-bit RGB or RGBA PNG (what Chromium writes)."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "unexpected PNG format"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def canvas_colours(browser):
    """The distinct colours (sampled on a grid) inside the canvas in a screenshot of the page."""
    import base64
    rect = browser.eval("(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
                        " return [r.left, r.top, r.width, r.height]; })()")
    shot = base64.b64decode(browser.call("Page.captureScreenshot", session=True, format="png")["data"])
    width, height, channels, rows = png_pixels(shot)
    ratio = width / browser.eval("window.innerWidth")
    colours = set()
    for gy in range(1, 40):
        y = int((rect[1] + rect[3] * gy / 40) * ratio)
        for gx in range(1, 24):
            x = int((rect[0] + rect[2] * gx / 24) * ratio)
            if 0 <= x < width and 0 <= y < height:
                colours.add(rows[y][x * channels:x * channels + 3])
    return colours, shot, rect


def frames(browser):
    return browser.eval("Module._zorvik_frames ? Module._zorvik_frames() : 0") or 0


def call_string(name, *args):
    quoted = ", ".join(json.dumps(a) for a in args)
    types = ", ".join("'string'" for _ in args)
    return f"Module.ccall('{name}', 'string', [{types}], [{quoted}])"


def wait_running(browser, at_least=10):
    browser.wait_for(f"typeof Module !== 'undefined' && Module._zorvik_frames && Module._zorvik_frames() >= {at_least}",
                     f"{at_least} frames drawn")


def wait_persisted(browser):
    browser.wait_for("Module.zorvikSyncs > 0 && !Module.zorvikSyncing", "the settings copied to the browser storage")


def load(browser, url):
    browser.call("Page.navigate", session=True, url=url)
    wait_running(browser)


def tap(browser, x, y):
    point = [{"x": x, "y": y, "id": 1, "radiusX": 4, "radiusY": 4, "force": 1}]
    browser.call("Input.dispatchTouchEvent", session=True, type="touchStart", touchPoints=point)
    time.sleep(0.1)  # a finger stays down a few frames
    browser.call("Input.dispatchTouchEvent", session=True, type="touchEnd", touchPoints=[])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir")
    parser.add_argument("--screenshot", help="write a PNG of the page in a stage here")
    parser.add_argument("--measure", type=float, default=3.0, help="seconds of play to time")
    parser.add_argument("--skip-without-build", action="store_true",
                        help="no web build: say so and exit 77 (skipped) instead of failing")
    args = parser.parse_args()
    for f in ("index.html", "zorvik.js", "zorvik.wasm", "zorvik.data"):
        if not os.path.isfile(os.path.join(args.build_dir, f)):
            print(f"browser_test: {f} missing in {args.build_dir} (scripts/build-web makes it)")
            if args.skip_without_build:
                print("browser_test: skipped: no web build")
                return 77
            return 1

    handler = functools.partial(QuietHandler, directory=args.build_dir)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    base = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    profile = tempfile.mkdtemp(prefix="zorvik-browser-")
    browser = Browser(profile)
    failures = 0

    def check(ok, what):
        nonlocal failures
        print(("ok    " if ok else "FAIL  ") + what, flush=True)
        failures += 0 if ok else 1

    try:
        # The splash on a first start.
        load(browser, base)
        first_frame = browser.eval("Module.firstFrameMs")
        print(f"figure: page load to first drawn frame {first_frame:.0f} ms", flush=True)
        f0 = frames(browser)
        time.sleep(1.0)
        check(frames(browser) > f0 + 20, "frames advance on the splash")
        colours, _, _ = canvas_colours(browser)
        check(len(colours) >= 3, f"the canvas is drawn ({len(colours)} colours sampled)")
        check(browser.eval(call_string("zorvik_setting", "appStartedNumber")) == "1", "first start counted")

        # Settings survive a reload: the game's own count and one written through the page.
        browser.eval(call_string("zorvik_set_setting", "webTestKey", "kept"))
        wait_persisted(browser)
        load(browser, base)
        print(f"figure: after a reload (files cached) first drawn frame {browser.eval('Module.firstFrameMs'):.0f} ms",
              flush=True)
        check(browser.eval(call_string("zorvik_setting", "appStartedNumber")) == "2", "start count kept over a reload")
        check(browser.eval(call_string("zorvik_setting", "webTestKey")) == "kept", "a stored setting kept over a reload")

        # A reload in the middle of writing keeps the old or the new settings, whole.
        previous = "kept"
        for i in range(4):
            wait_persisted(browser)
            value = f"write{i}-" + "x" * 20000
            browser.eval(call_string("zorvik_set_setting", "webTestKey", value) + "; location.reload(); 0")
            time.sleep(0.3)
            wait_running(browser)
            got = browser.eval(call_string("zorvik_setting", "webTestKey"))
            files = browser.eval("FS.readdir('/zorvik-data').join(' ')")
            check(got in (previous, value) and "corrupt" not in files,
                  f"reload {i} right after a write kept {'the new' if got == value else 'the old'} settings whole")
            previous = got

        # Bad input, told as on the desktop (C++ exceptions work in the page): a settings file that
        # is not JSON is kept aside and the game starts afresh; a bad flag is shown on the page.
        browser.eval("FS.writeFile('/zorvik-data/settings.json', 'not json {');"
                     " new Promise(done => FS.syncfs(false, done))")
        load(browser, base)
        files = browser.eval("FS.readdir('/zorvik-data').join(' ')")
        check("settings.json.corrupt-" in files and
              browser.eval(call_string("zorvik_setting", "appStartedNumber")) == "1",
              "a torn settings file is kept aside and the game starts afresh")
        browser.call("Page.navigate", session=True, url=base + "?scene=Nowhere")
        said = browser.wait_for("(document.getElementById('status') || {}).textContent.includes('Nowhere')"
                                " && document.getElementById('status').textContent", "the bad flag told on the page", 30)
        check('no scene "Nowhere"' in said, "a bad flag is told on the page: " + said[:120])

        # A stage: a touch on the start circle starts the run.
        load(browser, base + "?scene=Woods&seed=7")
        wait_running(browser, 60)  # a second in, as a player would
        point = browser.wait_for(call_string("zorvik_canvas_point", "StartCircleHolder"), "the start circle")
        rect = browser.eval("(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
                            " return [r.left, r.top]; })()")
        x, y = (float(v) for v in point.split(","))
        check(not browser.eval("Module.SDL2 && Module.SDL2.audioContext ? 1 : 0"), "no sound before the first touch")
        tap(browser, rect[0] + x, rect[1] + y)
        gone = browser.wait_for("!" + call_string("zorvik_canvas_point", "StartCircleHolder"), "the start circle to go", 10)
        check(bool(gone), "a touch on the start circle starts the run")
        check(bool(browser.wait_for("Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state === 'running'",
                                    "the sound to start", 10)), "sound runs after the first touch")

        # Timing over a stretch of play: the game's own split of each frame, and the browser's
        # main-thread busy time (all tasks: the game, the page's events, compositing work).
        def sample():
            metrics = {m["name"]: m["value"] for m in browser.call("Performance.getMetrics", session=True)["metrics"]}
            step, draw, other, n = browser.eval("[Module._zorvik_step_ms(), Module._zorvik_draw_ms(),"
                                                " Module._zorvik_other_ms(), Module._zorvik_frames()]")
            return time.monotonic(), n, step * n, draw * n, other * n, metrics["TaskDuration"] * 1000
        browser.call("Performance.enable", session=True)
        t0, f0, step0, draw0, other0, busy0 = sample()
        time.sleep(args.measure)
        t1, f1, step1, draw1, other1, busy1 = sample()
        n = max(f1 - f0, 1)
        check(f1 > f0 + 20, "frames advance in the stage")
        print(f"figure: {(f1 - f0) / (t1 - t0):.1f} frames per second in the stage over {t1 - t0:.1f} s; "
              f"per frame {(step1 - step0) / n:.3f} ms simulation + {(draw1 - draw0) / n:.3f} ms drawing + "
              f"{(other1 - other0) / n:.3f} ms events, sound and storage in the game, "
              f"{(busy1 - busy0) / n:.2f} ms main-thread busy in all", flush=True)
        colours, shot, _ = canvas_colours(browser)
        check(len(colours) >= 5, f"the stage is drawn ({len(colours)} colours sampled)")
        if args.screenshot:
            with open(args.screenshot, "wb") as f:
                f.write(shot)

        # The browser's back button is the game's back key (the pause screen), not a way off the
        # page; Escape is the back key too (it resumes).
        browser.eval("history.back(); 0")
        browser.wait_for("Module._zorvik_time_scale() === 0", "the pause screen after the back button", 10)
        check(browser.eval("location.search") == "?scene=Woods&seed=7", "the back button pauses and keeps the page")
        for kind in ("keyDown", "keyUp"):
            browser.call("Input.dispatchKeyEvent", session=True, type=kind, key="Escape", code="Escape",
                         windowsVirtualKeyCode=27, nativeVirtualKeyCode=27)
        browser.wait_for("Module._zorvik_time_scale() > 0", "the game to resume after Escape", 10)
        check(frames(browser) > f1, "Escape resumes the game")
        thrown = [e["params"]["exceptionDetails"] for e in browser.events if e["method"] == "Runtime.exceptionThrown"]
        check(not thrown, "no uncaught error in the page" + (": " + json.dumps(thrown[0])[:800] if thrown else ""))
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)
    print(f"{'browser_test: all passed' if failures == 0 else f'browser_test: {failures} failed'}")
    return 1 if failures else 0


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def log_message(self, *args):
        pass


if __name__ == "__main__":
    sys.exit(main())
