"""Benchmark, run by hand: start-up time, memory on the landing page, and hand-off latency.

Usage (from the repository, after a build):
    xvfb-run -a -s "-screen 0 1600x900x24" python3 bench/startup_and_handoff.py [runs]

Measures on the real program with pages served on the build's landing host:
- start to launcher window shown, and to the landing page's load event;
- PSS of the whole process tree (program and browser engine processes) on the landing page;
- from the landing page's hand-off navigation to the game page's request and to the game window shown.
"""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "e2e"))
os.environ.setdefault("LUMIVAR_BINARY", os.path.join(os.path.dirname(__file__), "..", "build", "lumivar"))
from harness import Program, Site, wait_until  # noqa: E402

LANDING_PATH = "/hot_update/url_redirect/jump19.html"
LANDING = ("<!DOCTYPE html><html><head><meta charset='utf-8'><title>Landing</title></head><body>"
           "<script>addEventListener('load', function () { fetch('/loaded'); setTimeout(handOff, 4000); });"
           "function handOff() { fetch('/mark').then(function () {"
           " location.href = 'client://loadgame|' + location.origin + '/game.html'; }); }"
           "</script><h1>landing</h1></body></html>")
GAME = "<!DOCTYPE html><html><head><title>Game</title></head><body>game</body></html>"


def process_tree_pss_kib(root_pid):
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parent = int(stat.read().rsplit(")", 1)[1].split()[1])
                children.setdefault(parent, []).append(int(entry))
            except (OSError, ValueError, IndexError):
                pass
    total, stack = 0, [root_pid]
    while stack:
        pid = stack.pop()
        stack.extend(children.get(pid, []))
        try:
            with open(f"/proc/{pid}/smaps_rollup") as rollup:
                for line in rollup:
                    if line.startswith("Pss:"):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total


def timed_request(site, path, since):
    """Seconds from `since` until the site saw a request for `path`."""
    wait_until(lambda: site.requested(path), timeout=60, interval=0.002, what=path)
    return site.times[site.requested(path)[0]] - since


def one_run(site):
    site.reset()
    program = Program()
    try:
        start = program.started_at
        launcher = wait_until(lambda: program.windows(), timeout=60, interval=0.005, what="the launcher")[0]
        shown = time.time() - start
        loaded = timed_request(site, "/loaded", start)
        time.sleep(2)
        pss = process_tree_pss_kib(program.process.pid)
        # Hand-off: 4 s after its load the page beacons /mark, then navigates to the hand-off address.
        mark = wait_until(lambda: site.requested("/mark"), timeout=30, interval=0.001, what="/mark")[0]
        marked_at = site.times[mark]
        game_requested = timed_request(site, "/game.html", marked_at)
        wait_until(lambda: [w for w in program.windows() if w != launcher], timeout=30, interval=0.001, what="game window")
        game_shown = time.time() - marked_at
        return shown, loaded, pss, game_requested, game_shown
    finally:
        program.close()


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 3
    site = Site({LANDING_PATH: LANDING, "/loaded": "", "/mark": "", "/game.html": GAME})
    try:
        results = [one_run(site) for _ in range(runs)]
    finally:
        site.close()
    names = ["launcher shown (s)", "landing loaded (s)", "PSS on landing (MiB)",
             "hand-off to game request (ms)", "hand-off to game window shown (ms)"]
    scale = [1, 1, 1 / 1024, 1000, 1000]
    for index, name in enumerate(names):
        values = [r[index] * scale[index] for r in results]
        print(f"{name:36s} median {statistics.median(values):9.2f}   all {['%.2f' % v for v in values]}")


if __name__ == "__main__":
    main()
