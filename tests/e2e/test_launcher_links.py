"""The launcher's desktop shortcut and browser-cache purge, on the real program."""
import ctypes
import ctypes.util
import os
import subprocess
import time
import unittest

from harness import LUMIVAR, Program, Site, request, utf16, wait_until, window_geometry

LANDING_PATH = "/hot_update/url_redirect/jump19.html"
CACHED_PATH = "/cached.html"
LEAD = "x" * 18  # the lead that "jumpto" drops in front of its address


def page(title):
    return f"<html><head><title>{title}</title></head><body>{title}</body></html>"


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short),
                ("width", ctypes.c_ushort), ("height", ctypes.c_ushort),
                ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


class Pointer:
    """The shape of the pointer the X server shows, through XFixes."""

    def __init__(self):
        self._x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self._xfixes = ctypes.CDLL(ctypes.util.find_library("Xfixes"))
        self._x11.XOpenDisplay.restype = ctypes.c_void_p
        self._x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x11.XFree.argtypes = [ctypes.c_void_p]
        self._x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
        self._xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        self._display = self._x11.XOpenDisplay(None)
        assert self._display, "cannot open the X display"

    def shape(self):
        image = self._xfixes.XFixesGetCursorImage(self._display)
        c = image.contents
        shape = (c.width, c.height, c.xhot, c.yhot, tuple(c.pixels[i] for i in range(c.width * c.height)))
        self._x11.XFree(image)
        return shape

    def close(self):
        self._x11.XCloseDisplay(self._display)


class LauncherLinks(unittest.TestCase):
    def setUp(self):
        # The cacheable page may be kept for an hour and sets a cookie.
        self.site = Site({
            LANDING_PATH: page(LANDING_PATH),
            CACHED_PATH: (page(CACHED_PATH), {"Cache-Control": "max-age=3600",
                                              "Set-Cookie": "purge=survives; Max-Age=3600; Path=/"}),
        })
        self.addCleanup(self.site.close)
        self.program = Program()
        self.addCleanup(self.program.close)
        self.pointer = Pointer()
        self.addCleanup(self.pointer.close)

    def confirmation_box(self):
        return self.program.windows(name="确认")

    def answer_purge(self, key):
        """Clicks the purge button, where the pointer rests, and answers the box with a key."""
        subprocess.run(["xdotool", "click", "1"], check=True)
        box = wait_until(self.confirmation_box, what="the purge confirmation")[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", str(box)], check=False)
        subprocess.run(["xdotool", "key", key], check=True)

    def jump(self, port, address):
        request(port, utf16(f"jumpto#{LEAD}{address}"), expect_reply=False)

    def leave_and_revisit(self, port, step):
        """Navigates away, then back to the cacheable page, which may or may not be fetched."""
        away = f"{LANDING_PATH}?{step}"
        self.jump(port, f"{self.site.base}{away}")
        wait_until(lambda: self.site.requested(away), what=f"the page {away}")
        time.sleep(0.5)
        self.jump(port, f"{self.site.base}{CACHED_PATH}")

    def test_desktop_shortcut_and_cache_purge(self):
        program = self.program
        launcher = wait_until(lambda: program.windows(), what="the launcher window")[0]
        port = wait_until(lambda: next(iter(program.listening_ports()), None), what="the launcher's server")

        # The start left a valid, executable launcher file for the program on the fresh desktop.
        link = os.path.join(program.home, "Desktop", "Lumivar.desktop")
        wait_until(lambda: os.path.exists(link), timeout=10, what="the desktop file")
        validation = subprocess.run(["desktop-file-validate", link], capture_output=True, text=True)
        self.assertEqual((validation.returncode, validation.stdout), (0, ""))
        self.assertTrue(os.access(link, os.X_OK))
        with open(link, encoding="utf-8") as f:
            self.assertIn(f'\nExec="{os.path.realpath(LUMIVAR)}"\n', f.read())

        # The page that may be cached is fetched once; visited again it comes from the cache.
        self.jump(port, f"{self.site.base}{CACHED_PATH}")
        wait_until(lambda: len(self.site.cookies_sent_for(CACHED_PATH)) == 1, what="the first fetch")
        self.leave_and_revisit(port, "away")
        time.sleep(1.5)
        self.assertEqual(len(self.site.cookies_sent_for(CACHED_PATH)), 1)

        # The purge button asks; No changes nothing, the cursor included.
        x, y, _, _ = window_geometry(launcher)
        subprocess.run(["xdotool", "mousemove", "--sync", str(x + 1002 + 44), str(y + 570 + 10)], check=True)
        time.sleep(0.3)
        arrow = self.pointer.shape()
        self.answer_purge("Escape")
        wait_until(lambda: not self.confirmation_box(), timeout=10, what="the confirmation to close")
        self.leave_and_revisit(port, "after-no")
        time.sleep(1.5)
        self.assertEqual(len(self.site.cookies_sent_for(CACHED_PATH)), 1)
        self.assertEqual(self.pointer.shape(), arrow)

        # Yes shows the wait cursor over the launcher while the cache empties, then the arrow again.
        self.answer_purge("Return")
        wait_until(lambda: self.pointer.shape() != arrow, timeout=5, interval=0.02, what="the wait cursor")
        wait_until(lambda: self.pointer.shape() == arrow, timeout=10, interval=0.05, what="the arrow again")

        # The page is fetched anew, and its cookie survived the purge.
        self.leave_and_revisit(port, "after-yes")
        wait_until(lambda: len(self.site.cookies_sent_for(CACHED_PATH)) == 2, what="the fetch after the purge")
        self.assertEqual(self.site.cookies_sent_for(CACHED_PATH)[1], "purge=survives")


if __name__ == "__main__":
    unittest.main()
