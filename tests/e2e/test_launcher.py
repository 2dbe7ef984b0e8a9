"""The launcher window on its own: shape, dragging and the close button."""
import subprocess
import time
import unittest

from harness import Program, Site, click, port_open, wait_until, window_geometry

LANDING_PATH = "/hot_update/url_redirect/jump19.html"


def window_under_pointer(x, y):
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
    out = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True, text=True,
                         check=True).stdout
    return int(dict(line.split("=", 1) for line in out.split())["WINDOW"])


class Launcher(unittest.TestCase):
    def setUp(self):
        self.site = Site({LANDING_PATH: "<html><head><title>Landing</title></head><body>landing</body></html>"})
        self.addCleanup(self.site.close)
        self.program = Program()
        self.addCleanup(self.program.close)

    def test_shape_drag_and_close(self):
        program = self.program
        wait_until(lambda: self.site.requested(LANDING_PATH), what="the landing request")
        launcher = wait_until(lambda: program.windows(), what="the launcher window")[0]
        time.sleep(1)
        # Only the launcher shows: the game and notice windows exist hidden.
        self.assertEqual(program.windows(), [launcher])
        x, y, width, height = window_geometry(launcher)
        self.assertEqual((width, height), (1127, 621))

        # Clicks pass where the background is transparent; the opaque frame is the window's.
        self.assertNotEqual(window_under_pointer(x + 1, y + 1), launcher)
        self.assertNotEqual(window_under_pointer(x + width - 2, y + height - 2), launcher)
        self.assertEqual(window_under_pointer(x + 700, y + 180), launcher)

        # A drag on the window's own surface moves it; its size stays.
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + 700), str(y + 180), "mousedown", "1"], check=True)
        for step in range(1, 11):
            subprocess.run(["xdotool", "mousemove", "--sync", str(x + 700 + 4 * step), str(y + 180 + 3 * step)],
                           check=True)
        subprocess.run(["xdotool", "mouseup", "1"], check=True)
        wait_until(lambda: window_geometry(launcher)[:2] == (x + 40, y + 30), timeout=5, what="the window to move")
        self.assertEqual(window_geometry(launcher)[2:], (1127, 621))

        # The close button stops the server and ends the program with status 0.
        port = wait_until(lambda: next(iter(program.listening_ports()), None), what="the launcher's server")
        x, y = x + 40, y + 30
        click(x + 1064 + 15, y + 143 + 16)
        self.assertEqual(program.process.wait(timeout=30), 0)
        self.assertFalse(port_open(port))


if __name__ == "__main__":
    unittest.main()
