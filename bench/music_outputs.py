"""The tune played each way the game could play it, side by side on a real sound server: a private
PulseAudio server with a null sink (tests/tools/sound-session), or with SOUND_SERVER=pipewire
PipeWire with pipewire-pulse (tests/tools/pipewire-session). Run by bench/music_outputs.sh.

  music_outputs.py TUNE VARIANT...     VARIANT: LABEL=PROGRAM:OUTPUT[:NAME=VALUE,...]

PROGRAM is a build's bench/music_player_bench, run as "PROGRAM serve TUNE OUTPUT NAME=VALUE...":
OUTPUT "game" is that build's own player, anything else one of FluidSynth's audio drivers with the
settings given. Each variant in turn:
  - CPU and wake-ups of the player's process, all threads and each one, over WINDOW seconds
    (default 60) from 3 s after "play", and from 3 s after "stop"; the sound server's own over the
    same windows (no recorder on the monitor then, as one keeps the server busy by itself);
  - its memory while it plays;
  - in ROUNDS rounds (default 5), "stop" until the sink's monitor is silent and "play" until the
    tune is heard (parec), and how long each call held the player's thread, as the tune's loading
    did.
"""

import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
from process_usage import memory, usage_over  # noqa: E402
from sound_server import RATE, SERVER_NAME, Recording, SoundServer  # noqa: E402

SILENT = 0.001  # RMS of a 10 ms window: -60 dBFS
HEARD = 0.003  # the tune's quietest moments stay above 0.002 over 100 ms
SETTLE = 3.0


class Player:
    def __init__(self, program, tune, output, settings, environment):
        self.process = subprocess.Popen([program, "serve", tune, output, *settings], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, env={**os.environ, **environment})
        answer = self.process.stdout.readline().split()
        if not answer or answer[0] != "ready":
            raise RuntimeError(f"{program} {output}: no player")
        # Older builds do not say how long the tune took to load.
        self.loaded = int(answer[1]) / 1000 if len(answer) > 1 else float("nan")
        self.pid = self.process.pid
        self.held = {"play": [], "stop": []}

    def command(self, what):
        """Sends the command; the moment just before, and the ms the call held the player."""
        moment = time.monotonic()
        self.process.stdin.write(what + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().split()
        self.held[what].append(int(answer[1]) / 1000)
        return moment

    def close(self):
        self.process.stdin.write("quit\n")
        self.process.stdin.close()
        self.process.wait(10)


def spread(values, digits=0):
    return f"{statistics.median(values):.{digits}f} ({max(values):.{digits}f})"


def measure(label, program, tune, output, settings, server, window, rounds):
    player = Player(program, tune, output, settings, server.environment)
    figures = {}
    try:
        player.command("play")
        time.sleep(SETTLE)
        for state in ("on", "off"):
            (cpu, wakeups, threads), (server_cpu, server_wakeups, _) = usage_over(
                [[player.pid], server.server_pids], window)
            figures[f"cpu_{state}"], figures[f"wakeups_{state}"] = cpu, wakeups
            figures[f"server_cpu_{state}"], figures[f"server_wakeups_{state}"] = server_cpu, server_wakeups
            busy = [t for t in threads if t[1] >= 0.005 or t[2] >= 0.05]
            print(f"{label}, music {state}: CPU {cpu:.2f} % of one core, {wakeups:.1f} wake-ups a second ("
                  + ", ".join(f"{name} {c:.2f} % {w:.1f}/s" for name, c, w in busy)
                  + f"); the server {server_cpu:.2f} %, {server_wakeups:.1f}/s", flush=True)
            if state == "on":
                figures.update(memory(player.pid))
                player.command("stop")
                time.sleep(SETTLE)

        recording = Recording(server.environment)
        try:
            player.command("play")
            time.sleep(SETTLE)
            silences, sounds = [], []
            for _ in range(rounds):
                off = player.command("stop")
                silences.append(recording.after(off, lambda level: level < SILENT, lasting=1.0) * 1000)
                time.sleep(max(0.0, off + 2.0 - time.monotonic()))
                on = player.command("play")
                sounds.append(recording.after(on, lambda level: level > HEARD, lasting=0.0) * 1000)
                time.sleep(max(0.0, on + 2.0 - time.monotonic()))
        finally:
            recording.close()
        figures["silence"], figures["sound"] = silences, sounds
        figures["held_stop"], figures["held_play"] = player.held["stop"], player.held["play"]
        figures["loaded"] = player.loaded
    finally:
        player.close()
    return figures


def main():
    tune, variants = sys.argv[1], sys.argv[2:]
    window = float(os.environ.get("WINDOW", 60))
    rounds = int(os.environ.get("ROUNDS", 5))
    load = " ".join(open("/proc/loadavg").read().split()[:3])
    print(f"== {time.strftime('%Y-%m-%d %H:%M')}, a private {SERVER_NAME} server with a null sink; "
          f"{os.cpu_count()} cores, load {load}; windows of {window:g} s, {rounds} toggles")
    server = SoundServer()
    results = []
    try:
        for variant in variants:
            label, _, setup = variant.partition("=")
            program, output, *rest = setup.split(":")
            settings = rest[0].split(",") if rest and rest[0] else []
            results.append((label, measure(label, program, tune, output, settings, server, window, rounds)))
    finally:
        server.close()

    print()
    print("| | CPU on | wake-ups/s on | CPU off | wake-ups/s off | server on | server off | stop until silent, ms "
          "| play until heard, ms | stop holds, ms | play holds, ms | loading holds, ms | Pss MB | private dirty MB |")
    print("|---" * 14 + "|")
    for label, f in results:
        print(f"| {label} | {f['cpu_on']:.2f} % | {f['wakeups_on']:.1f} | {f['cpu_off']:.2f} % | {f['wakeups_off']:.1f} "
              f"| {f['server_cpu_on']:.2f} %, {f['server_wakeups_on']:.0f}/s "
              f"| {f['server_cpu_off']:.2f} %, {f['server_wakeups_off']:.0f}/s "
              f"| {spread(f['silence'])} | {spread(f['sound'])} | {spread(f['held_stop'], 1)} "
              f"| {spread(f['held_play'], 1)} | {f['loaded']:.1f} | {f['Pss']:.1f} | {f['Private_Dirty']:.1f} |")
    print("(until silent / heard: median (largest) from the call to the sink's monitor; holds: median (largest)"
          " of the time the call took on the player's thread; loading: the tune set up, before the first play)")


if __name__ == "__main__":
    main()
