"""The music's figures in the staged game, on a real sound server: run by bench/music.sh on a
desktop of its own (tests/tools/desktop-session), beside a private PulseAudio server with a null sink
(tests/tools/sound-session, through tests/e2e/sound_server.py), or with SOUND_SERVER=pipewire beside
PipeWire, wireplumber and pipewire-pulse (tests/tools/pipewire-session).

  music_probe.py [ROUNDS] [WINDOW_SECONDS]

Prints, for the whole game process (all its threads):
  - CPU time and wake-ups (voluntary context switches) a second over a window with the music on,
    and over a window from 3 s after "Muziek aan / uit" with the music off, with each thread's share;
  - the time from "Muziek aan / uit" until silence, and until the tune is heard again, in ROUNDS
    rounds, as heard on the sink's monitor (parec);
  - the memory with the music on: its peak, proportional share and private dirty pages;
  - the sound server's own CPU and wake-ups (all its processes) with the music on and off, measured
    with no recorder attached: a recorder on the monitor keeps the server's graph running by itself;
  - how long the stream stays on the server after "Stoppen".

CPU is the process's own time on the processor (/proc/PID/task/*/schedstat, in nanoseconds), so
other work on the machine does not count in it; it may only make the game wait for a processor.
"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from atspi_tree import press  # noqa: E402
from process_usage import Usage, memory  # noqa: E402
from player import GAME_TITLE, START_TIMEOUT, Game  # noqa: E402
from sound_server import RATE, SERVER_NAME, Recording, SoundServer  # noqa: E402

SILENT = 0.001  # RMS of a 10 ms window: -60 dBFS
HEARD = 0.003  # the tune's quietest moments stay above 0.002 over 100 ms
MUSIC_OFF_SETTLES = 3.0


def measure(pid, seconds, what):
    before = Usage(pid)
    time.sleep(seconds)
    cpu, wakeups, shares = Usage(pid).since(before)
    print(f"{what}: CPU {cpu:5.2f} % of one core, {wakeups:5.1f} wake-ups a second (over {seconds:g} s)")
    for name, thread_cpu, thread_wakeups in sorted(shares, key=lambda s: -s[2]):
        if thread_cpu >= 0.005 or thread_wakeups >= 0.05:
            print(f"    thread {name:<18} {thread_cpu:5.2f} %  {thread_wakeups:6.1f} wake-ups a second")
    return cpu, wakeups


def server_usage(server, seconds, what):
    """The server's processes together, with each one's share."""
    before = [Usage(pid) for pid in server.server_pids]
    time.sleep(seconds)
    after = [Usage(pid) for pid in server.server_pids]
    total_cpu = total_wakeups = 0.0
    parts = []
    for old, new in zip(before, after):
        cpu, wakeups, shares = new.since(old)
        name = shares[0][0] if shares else str(new.pid)
        total_cpu += cpu
        total_wakeups += wakeups
        parts.append(f"{name} {cpu:.2f} % {wakeups:.1f}/s")
    print(f"server, {what}: CPU {total_cpu:5.2f} % of one core, {total_wakeups:6.1f} wake-ups a second "
          f"(over {seconds:g} s; {', '.join(parts)})")
    return total_cpu, total_wakeups


def toggle(game):
    """Presses "Muziek aan / uit" and gives the moment just before the press."""
    item = game.menu_item("Muziek aan / uit")
    moment = time.monotonic()
    press(item)
    return moment


def spread(values):
    return f"median {statistics.median(values):4.0f} ms, max {max(values):4.0f} ms " \
           f"(rounds: {' '.join(f'{v:.0f}' for v in values)})"


def main():
    rounds = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    window = float(sys.argv[2]) if len(sys.argv) > 2 else 30.0
    load = " ".join(open("/proc/loadavg").read().split()[:3])
    print(f"== The staged game on a private {SERVER_NAME} server with a null sink; {os.cpu_count()} cores, load {load}")
    server = SoundServer()
    # The game finds the server as a desktop's program does, through its environment.
    os.environ.update(server.environment)
    recording = Recording()
    game = Game()
    try:
        game.wait_for_titles([GAME_TITLE], timeout=START_TIMEOUT)
        pid = game.process.pid
        time.sleep(3)  # the tune's first notes load their samples
        start = recording.frames_by(time.monotonic())
        print(f"streams on the server with the game screen up: {len(server.streams())}; "
              f"the tune's level on the monitor: RMS {recording.rms(start, RATE):.3f} over 1 s")

        cpu_on, wakeups_on = measure(pid, window, "music on ")
        peak = memory(pid)

        silences, sounds = [], []
        for round_ in range(rounds):
            off = toggle(game)
            silences.append(recording.after(off, lambda level: level < SILENT, lasting=1.0) * 1000)
            if round_ == 0:
                time.sleep(max(0.0, off + MUSIC_OFF_SETTLES - time.monotonic()))
                cpu_off, wakeups_off = measure(pid, window, f"music off, from {MUSIC_OFF_SETTLES:g} s after the menu")
            else:
                time.sleep(max(0.0, off + 2.0 - time.monotonic()))
            on = toggle(game)
            sounds.append(recording.after(on, lambda level: level > HEARD, lasting=0.0) * 1000)
            time.sleep(max(0.0, on + 2.0 - time.monotonic()))

        print(f"\"Muziek aan / uit\" until silence: {spread(silences)}")
        print(f"\"Muziek aan / uit\" until the tune: {spread(sounds)}")
        print("   (from just before the menu item is pressed until the sound reaches a recording of the sink's monitor)")
        print(f"memory with the music on: peak (VmHWM) {peak['VmHWM']:.1f} MB, Pss {peak['Pss']:.1f} MB, "
              f"private dirty {peak['Private_Dirty']:.1f} MB")

        # The server's own cost, with no recorder on the monitor; the music is on here.
        recording.close()
        time.sleep(2)
        server_on, server_wakeups_on = server_usage(server, window, "music on, no recorder")
        off = toggle(game)
        time.sleep(max(0.0, off + MUSIC_OFF_SETTLES - time.monotonic()))
        server_off, server_wakeups_off = server_usage(server, window, "music off, no recorder")

        game.press_menu("Stoppen")
        pressed = time.monotonic()
        while server.streams() and time.monotonic() < pressed + 5:
            time.sleep(0.02)
        left = len(server.streams())
        print(f"streams on the server after \"Stoppen\": {left}, "
              f"{(time.monotonic() - pressed) * 1000:.0f} ms after the press")
        print(f"SUMMARY cpu_on={cpu_on:.2f} wakeups_on={wakeups_on:.1f} cpu_off={cpu_off:.2f} "
              f"wakeups_off={wakeups_off:.1f} silence_ms={statistics.median(silences):.0f} "
              f"sound_ms={statistics.median(sounds):.0f} vmhwm_mb={peak['VmHWM']:.1f} pss_mb={peak['Pss']:.1f} "
              f"private_dirty_mb={peak['Private_Dirty']:.1f} "
              f"server_cpu_on={server_on:.2f} server_wakeups_on={server_wakeups_on:.1f} "
              f"server_cpu_off={server_off:.2f} server_wakeups_off={server_wakeups_off:.1f}")
    finally:
        game.close()
        recording.close()
        server.close()


if __name__ == "__main__":
    main()
