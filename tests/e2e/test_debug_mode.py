"""The launcher of a build with game identifier 0: no landing page, the debug box and "GO"."""
import os
import subprocess
import time
import unittest

from harness import Program, Site, click, wait_until, window_geometry

LANDING_PATH = "/hot_update/url_redirect/jump19.html"


class DebugMode(unittest.TestCase):
    def setUp(self):
        self.site = Site({"/game.html": "<html><head><title>Game</title></head><body>game</body></html>"})
        self.addCleanup(self.site.close)
        self.program = Program(os.environ["LUMIVAR_DEBUG_MODE_BINARY"])
        self.addCleanup(self.program.close)

    def test_typed_hand_off_address_starts_the_game(self):
        program = self.program
        launcher = wait_until(lambda: program.windows(), what="the launcher window")[0]
        time.sleep(2)
        self.assertEqual(self.site.requests, [], "debug mode builds no landing address")

        # The debug box and "GO" show: typing a hand-off address there starts the game.
        x, y, _, _ = window_geometry(launcher)
        click(x + 128 + 100, y + 587 + 10)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a"], check=True)
        subprocess.run(["xdotool", "type", "--delay", "5", f"client://loadgame|{self.site.base}/game.html"], check=True)
        click(x + 471 + 37, y + 585 + 12)
        wait_until(lambda: self.site.requested("/game.html"), what="the game page request")
        wait_until(lambda: launcher not in program.windows() and program.windows(), what="the game window")


if __name__ == "__main__":
    unittest.main()
