"""A private sound server for a test, and a recording of what it plays: PulseAudio with one null
sink, "out", started by tests/tools/sound-session and ended by its pid (with SOUND_SERVER=pipewire,
PipeWire and pipewire-pulse through tests/tools/pipewire-session), the sound recorded from the sink's
monitor with parec, each piece timed as it arrives."""

import os
import signal
import subprocess
import threading
import time

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools")
SERVER_NAME = "PipeWire" if os.environ.get("SOUND_SERVER") == "pipewire" else "PulseAudio"
SESSION = os.path.join(TOOLS, "pipewire-session" if SERVER_NAME == "PipeWire" else "sound-session")

RATE = 44100
FRAME_BYTES = 8  # two channels of 32-bit float
WINDOW = RATE // 100  # 10 ms


class SoundServer:
    """A server of its own: `environment` holds what a client needs to find it."""

    def __init__(self):
        # Without a command the session prints NAME=value lines and keeps its server until its
        # input ends.
        self.session = subprocess.Popen([SESSION], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.environment = {}
        for _ in range(4):
            line = self.session.stdout.readline()
            if not line:
                self.close()
                raise RuntimeError(f"{SESSION} gave no server")
            name, _, value = line.strip().partition("=")
            self.environment[name] = value
        self.pid = int(self.environment.pop("SOUND_SESSION_PID"))
        # Every process of the server, for its own CPU.
        self.server_pids = [int(pid) for pid in self.environment.pop("SOUND_SERVER_PIDS").split(",")]

    def close(self):
        if self.session.poll() is None:
            self.session.stdin.close()
            try:
                self.session.wait(10)
            except subprocess.TimeoutExpired:
                self.session.terminate()
                self.session.wait()

    def kill(self):
        """Ends the server at once, as when it crashes."""
        os.kill(self.pid, signal.SIGKILL)

    def streams(self):
        """The streams playing on the server."""
        listing = subprocess.run(["pactl", "list", "short", "sink-inputs"], capture_output=True, text=True,
                                 check=True, env={**os.environ, **self.environment}).stdout
        return [line for line in listing.splitlines() if line.strip()]


class Recording:
    """Everything the sink plays, from its monitor, with the time each piece arrived."""

    def __init__(self, environment=None):
        self.process = subprocess.Popen(
            ["parec", "--device=out.monitor", "--raw", "--format=float32le", f"--rate={RATE}",
             "--channels=2", "--latency-msec=10"], stdout=subprocess.PIPE, env={**os.environ, **(environment or {})})
        self.data = bytearray()
        self.arrivals = []  # (monotonic time, frames arrived by then)
        self.lock = threading.Lock()
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        while True:
            chunk = os.read(self.process.stdout.fileno(), 16384)
            if not chunk:
                return
            now = time.monotonic()
            with self.lock:
                self.data += chunk
                self.arrivals.append((now, len(self.data) // FRAME_BYTES))

    def close(self):
        self.process.kill()
        self.process.wait()

    def frames_by(self, moment):
        """How many frames had arrived at the given moment."""
        with self.lock:
            return next((frames for t, frames in reversed(self.arrivals) if t <= moment), 0)

    def arrival(self, frame):
        """When the given frame arrived."""
        with self.lock:
            return next(t for t, frames in self.arrivals if frames > frame)

    def wait_for_frames(self, frames, timeout=10.0):
        end = time.monotonic() + timeout
        while self.frames_by(time.monotonic()) < frames:
            if time.monotonic() > end:
                raise AssertionError("the sink's monitor records nothing")
            time.sleep(0.02)

    def rms(self, frame, count=WINDOW):
        """The level of `count` frames from `frame` on (both channels), once they are there."""
        self.wait_for_frames(frame + count)
        with self.lock:
            samples = memoryview(self.data)[frame * FRAME_BYTES:(frame + count) * FRAME_BYTES].cast("f").tolist()
        return (sum(s * s for s in samples) / len(samples)) ** 0.5

    def first_window(self, start, test, lasting, within):
        """The first 10 ms window in the `within` seconds from frame `start` on that passes `test`,
        with every window in the `lasting` seconds after it passing too; None if there is none."""
        span = max(1, int(lasting * RATE) // WINDOW)
        for frame in range(start, start + int(within * RATE), WINDOW):
            if all(test(self.rms(frame + i * WINDOW)) for i in range(span)):
                return frame
        return None

    def after(self, moment, test, lasting, within=5.0):
        """Seconds from `moment` until the sound that passes `test` (for `lasting` seconds) reached
        the recording; None if it did not within `within` seconds of sound."""
        frame = self.first_window(self.frames_by(moment), test, lasting, within)
        return None if frame is None else self.arrival(frame) - moment
