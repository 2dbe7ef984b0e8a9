"""The game window's frame under Xvfb: edge resizing, title-strip dragging and the mode toggle."""
import subprocess
import time
import unittest

from harness import Program, Site, wait_until, window_geometry

LANDING_PATH = "/hot_update/url_redirect/jump19.html"
PAGE = ("<!DOCTYPE html><html><head><meta charset='utf-8'><title>{title}</title></head>"
        "<body style='background:#223'><script>{script}</script></body></html>")


def scaled(n):
    """n times the single-precision 0.9, truncated."""
    return n * 7549747 // 8388608


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


def drag(x, y, dx, dy, button=1, steps=10):
    xdotool("mousemove", "--sync", x, y)
    time.sleep(0.15)
    xdotool("mousedown", button)
    for step in range(1, steps + 1):
        xdotool("mousemove", "--sync", x + dx * step // steps, y + dy * step // steps)
    xdotool("mouseup", button)


class GameFrame(unittest.TestCase):
    def setUp(self):
        self.site = Site({
            LANDING_PATH: PAGE.format(title="Landing", script=(
                "setTimeout(function(){ location.href = 'client://loadgame|' + location.origin + '/game.html'; }, 300);")),
            "/game.html": PAGE.format(title="Game", script=""),
        })
        self.addCleanup(self.site.close)
        self.program = Program()
        self.addCleanup(self.program.close)

    def settled_geometry(self, window, expected, what):
        wait_until(lambda: window_geometry(window) == expected, timeout=5,
                   what=f"{what}: {expected}, last {window_geometry(window)}")

    def test_edges_title_strip_and_toggle(self):
        program = self.program
        screen_width, screen_height = map(int, subprocess.run(
            ["xdotool", "getdisplaygeometry"], capture_output=True, text=True, check=True).stdout.split())
        width, height = scaled(screen_width), scaled(screen_height)
        centred = ((screen_width - width) // 2, (screen_height - height) // 2, width, height)
        wait_until(lambda: self.site.requested("/game.html"), what="the game page request")
        game = wait_until(lambda: [w for w in program.windows() if window_geometry(w) == centred],
                          what="the scaled game window")[0]
        wait_until(lambda: program.windows() == [game], what="the launcher to hide")
        time.sleep(1)
        x, y = centred[:2]

        # The 2-pixel frame resizes: the bottom-right corner, then the leftmost column.
        drag(x + width - 1, y + height - 1, -100, -60)
        width, height = width - 100, height - 60
        self.settled_geometry(game, (x, y, width, height), "the corner drag")
        drag(x, y + 300, 50, 0)
        x, width = x + 50, width - 50
        self.settled_geometry(game, (x, y, width, height), "the left edge drag")

        # A left drag on the title strip moves the window; a right-button drag does not.
        title = (x + 2 + 250, y + 2 + 20)
        drag(*title, 40, 30)
        x, y = x + 40, y + 30
        self.settled_geometry(game, (x, y, width, height), "the title-strip drag")
        drag(x + 2 + 250, y + 2 + 20, 60, 60, button=3)
        time.sleep(0.5)
        self.assertEqual(window_geometry(game), (x, y, width, height))

        # A double click on the title strip fills the work area, where the edges no longer resize...
        xdotool("mousemove", "--sync", x + 2 + 250, y + 2 + 20)
        xdotool("click", "--repeat", 2, "--delay", 100, 1)
        self.settled_geometry(game, (0, 0, screen_width, screen_height), "the whole work area")
        drag(screen_width - 1, screen_height - 1, -100, -60)
        time.sleep(0.5)
        self.assertEqual(window_geometry(game), (0, 0, screen_width, screen_height))

        # ...and a second one returns to the scaled size, centred, not where the window was dragged.
        xdotool("mousemove", "--sync", 250, 20)
        xdotool("click", "--repeat", 2, "--delay", 100, 1)
        self.settled_geometry(game, centred, "the scaled window again")


if __name__ == "__main__":
    unittest.main()
