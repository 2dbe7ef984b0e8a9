"""Drives the real lumivar program under an X server for end-to-end tests.

Serves test pages on the build's landing host, starts the program with a
fresh home folder, and offers raw TCP clients for its command servers and
xdotool for its windows.
"""
import http.server
import os
import shutil
import socket
import subprocess
import tempfile
import threading
import time
import urllib.parse

LUMIVAR = os.environ.get("LUMIVAR_BINARY", "lumivar")
LANDING_HOST = os.environ.get("LUMIVAR_LANDING_HOST", "127.0.0.1:18019")


def wait_until(predicate, timeout=30.0, interval=0.1, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    raise AssertionError(f"timed out after {timeout}s waiting for {what}")


def cache_busting_numbers(seed):
    """The first number handed out after seeding the generator with `seed`."""
    state = seed & 0xFFFFFFFF
    state = (state * 22695477 + 1) & 0xFFFFFFFF  # the discarded draw
    state = (state * 22695477 + 1) & 0xFFFFFFFF
    return (state >> 16) & 32767


class Site:
    """A loopback web server with fixed pages that records every request path.

    A page is its HTML text, or the text and headers of its own (which replace
    the default "Cache-Control: no-store")."""

    def __init__(self, pages):
        self.pages = dict(pages)
        self.requests = []
        self.times = {}
        self.cookies = []  # (path, Cookie header) of every request
        self._lock = threading.Lock()
        site = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                path = urllib.parse.urlsplit(self.path).path
                with site._lock:
                    site.requests.append(self.path)
                    site.times.setdefault(self.path, time.time())
                    site.cookies.append((path, self.headers.get("Cookie", "")))
                page = site.pages.get(path)
                if page is None:
                    self.send_response(404)
                    page = "<html><head><title>missing</title></head><body></body></html>"
                else:
                    self.send_response(200)
                body, headers = page if isinstance(page, tuple) else (page, {"Cache-Control": "no-store"})
                data = body.encode("utf-8")
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Content-Length", str(len(data)))
                for name, value in headers.items():
                    self.send_header(name, value)
                self.end_headers()
                self.wfile.write(data)

            def log_message(self, *args):
                pass

        host, port = LANDING_HOST.rsplit(":", 1) if ":" in LANDING_HOST else (LANDING_HOST, "80")
        self.base = f"http://{LANDING_HOST}"
        self.server = http.server.ThreadingHTTPServer((host, int(port)), Handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def requested(self, prefix):
        with self._lock:
            return [path for path in self.requests if path.startswith(prefix)]

    def cookies_sent_for(self, path):
        with self._lock:
            return [cookie for requested, cookie in self.cookies if requested == path]

    def reset(self):
        with self._lock:
            self.requests.clear()
            self.times.clear()
            self.cookies.clear()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class Program:
    """The lumivar program, started with a fresh home folder."""

    def __init__(self, binary=LUMIVAR):
        self.home = tempfile.mkdtemp(prefix="lumivar-home-")
        os.makedirs(os.path.join(self.home, "Desktop"))
        env = dict(os.environ)
        env.update(
            HOME=self.home,
            XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
            XDG_DATA_HOME=os.path.join(self.home, ".local/share"),
            XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
            QTWEBENGINE_CHROMIUM_FLAGS="--disable-gpu",
        )
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        self.stderr_path = os.path.join(self.home, "stderr.log")
        self._stderr = open(self.stderr_path, "wb")
        self.started_at = time.time()
        self.process = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=self._stderr)

    def log(self):
        with open(self.stderr_path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def listening_ports(self):
        """Loopback ports the program listens on, from /proc."""
        inodes = set()
        fd_dir = f"/proc/{self.process.pid}/fd"
        try:
            for fd in os.listdir(fd_dir):
                try:
                    target = os.readlink(os.path.join(fd_dir, fd))
                except OSError:
                    continue
                if target.startswith("socket:["):
                    inodes.add(target[8:-1])
        except FileNotFoundError:
            return set()
        ports = set()
        with open("/proc/net/tcp") as table:
            next(table)
            for line in table:
                fields = line.split()
                local, state, inode = fields[1], fields[3], fields[9]
                if state == "0A" and inode in inodes:
                    ports.add(int(local.split(":")[1], 16))
        return ports

    def windows(self, visible_only=True, name=None):
        command = ["xdotool", "search"]
        if visible_only:
            command.append("--onlyvisible")
        if name is not None:
            command += ["--name", name]
        else:
            command += ["--pid", str(self.process.pid)]
        result = subprocess.run(command, capture_output=True, text=True)
        return [int(w) for w in result.stdout.split()]

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait(timeout=30)
        self._stderr.close()
        shutil.rmtree(self.home, ignore_errors=True)


def window_geometry(window):
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", str(window)],
                         capture_output=True, text=True, check=True).stdout
    values = dict(line.split("=", 1) for line in out.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def click(x, y, button=1):
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
    time.sleep(0.15)
    subprocess.run(["xdotool", "click", str(button)], check=True)


def key(window, name):
    subprocess.run(["xdotool", "windowfocus", "--sync", str(window)], check=False)
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def utf16(text):
    return text.encode("utf-16-le")


def request(port, data, expect_reply=True, timeout=10.0):
    """Sends one request and returns what came back before the reply went quiet."""
    with socket.create_connection(("127.0.0.1", port), timeout=timeout) as connection:
        connection.sendall(data)
        if not expect_reply:
            time.sleep(0.3)
            return b""
        reply = connection.recv(65536)
        return reply


def port_open(port):
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=1.0):
            return True
    except OSError:
        return False
