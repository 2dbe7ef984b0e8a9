"""The road of a game start, driven through the real program under Xvfb."""
import os
import shutil
import subprocess
import time
import unittest

from harness import (Program, Site, cache_busting_numbers, click, key, port_open, request, utf16,
                     wait_until, window_geometry)

LANDING_PATH = "/hot_update/url_redirect/jump19.html"
LEAD = "x" * 18  # the lead that "jumpto" drops in front of its address
SCREENSHOTS = os.environ.get("LUMIVAR_SCREENSHOTS")


def page(title, body="", script=""):
    return (f"<!DOCTYPE html><html><head><meta charset='utf-8'><title>{title}</title></head>"
            f"<body style='background:#223'>{body}<script>{script}</script></body></html>")


def screenshot(name):
    if SCREENSHOTS:
        os.makedirs(SCREENSHOTS, exist_ok=True)
        subprocess.run(["import", "-window", "root", os.path.join(SCREENSHOTS, name)], check=False)


class GameStartRoad(unittest.TestCase):
    def setUp(self):
        self.site = Site({
            LANDING_PATH: page("Landing", "<h1>landing</h1>"),
            "/jumped.html": page("Jumped", "<h1>jumped</h1>",
                                 "setTimeout(function(){ location.href = 'client://loadgame|' + "
                                 "location.origin + '/game.html?from=launcher'; }, 300);"),
            "/game.html": page("Star Game \u661f\u591c", "<h1>game</h1>"),
        })
        self.addCleanup(self.site.close)
        self.tray = None
        if shutil.which("trayer"):
            self.tray = subprocess.Popen(["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel",
                                          "--width", "120", "--height", "28"],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.addCleanup(self.tray.kill)
            time.sleep(0.5)
        self.program = Program()
        self.addCleanup(self.program.close)

    def launcher_port(self):
        return wait_until(lambda: next(iter(self.program.listening_ports()), None), what="the launcher's server")

    def test_road_of_a_game_start(self):
        program, site = self.program, self.site

        # The landing address carries a number from the generator seeded with the current second.
        landing = wait_until(lambda: site.requested(LANDING_PATH), what="the landing request")[0]
        seconds = range(int(program.started_at) - 1, int(time.time()) + 2)
        self.assertIn(landing, {f"{LANDING_PATH}?type=0&ver={cache_busting_numbers(s)}" for s in seconds})

        launcher = wait_until(lambda: program.windows(), what="the launcher window")[0]
        x, y, width, height = window_geometry(launcher)
        self.assertEqual((width, height), (1127, 621))
        launcher_port = self.launcher_port()
        self.assertGreaterEqual(launcher_port, 3581)
        time.sleep(1.5)
        screenshot("launcher.png")

        # "jumpto" makes the launcher request the address behind the 18-character lead; that
        # page then hands off to the game.
        self.assertEqual(request(launcher_port, utf16(f"jumpto#{LEAD}{site.base}/jumped.html"), expect_reply=False), b"")
        wait_until(lambda: site.requested("/jumped.html"), what="the jumpto navigation")

        # The hand-off shows the game window on the game page and closes the launcher's port.
        wait_until(lambda: site.requested("/game.html?from=launcher"), what="the game page request")
        game = wait_until(lambda: [w for w in program.windows() if w != launcher], what="the game window")[0]
        wait_until(lambda: launcher not in program.windows(), what="the launcher to hide")
        wait_until(lambda: not port_open(launcher_port), what="the launcher's port to close")
        game_port = wait_until(lambda: next(iter(program.listening_ports()), None), what="the game server")
        self.assertGreaterEqual(game_port, 10803)
        self.assertEqual(request(game_port, utf16("check")), b"count:1")
        time.sleep(1.5)
        screenshot("game.png")

        # "showTip" shows a balloon at the tray icon.
        if self.tray is not None:
            before = set(program.windows())
            request(game_port, utf16('showTip#"Hello"#"From the game"#2'), expect_reply=False)
            wait_until(lambda: set(program.windows()) - before, what="the balloon window")
            screenshot("balloon.png")

        # Back: the launcher shows again with a fresh landing request; the game server goes on.
        landings = len(site.requested(LANDING_PATH))
        gx, gy, gwidth, _ = window_geometry(game)
        right_part = gx + gwidth - 2 - 422
        click(right_part + 40, gy + 2 + 18 + 12)
        wait_until(lambda: len(site.requested(LANDING_PATH)) > landings, what="a fresh landing request")
        wait_until(lambda: launcher in program.windows(), what="the launcher to show")
        self.assertNotIn(game, program.windows())
        self.assertEqual(request(game_port, utf16("check")), b"count:1")

        # F9 in the launcher brings the game window back; its confirmed exit ends with status 0.
        key(launcher, "F9")
        wait_until(lambda: game in program.windows(), what="F9 to show the game window")
        gx, gy, gwidth, _ = window_geometry(game)
        click(gx + gwidth - 2 - 422 + 358 + 28, gy + 2 + 2 + 12)
        box = wait_until(lambda: program.windows(name="\u545c\u545c\u545c\u3002\u3002\u3002"), what="the exit box")[0]
        screenshot("exit-box.png")
        key(box, "Return")
        self.assertEqual(program.process.wait(timeout=30), 0)


if __name__ == "__main__":
    unittest.main()
