"""CPU time, wake-ups and memory of a running process, each thread on its own, from /proc: for the
music's benchmarks.

CPU is the process's own time on a processor (/proc/PID/task/*/schedstat, in nanoseconds), so other
work on the machine does not count in it; a wake-up is a voluntary context switch, a thread going to
sleep to be woken again."""

import os
import time


class Usage:
    """CPU time and wake-ups of every thread of a process, at one moment."""

    def __init__(self, pid):
        self.pid = pid
        self.when = time.monotonic()
        self.threads = {}
        task_dir = f"/proc/{pid}/task"
        for tid in os.listdir(task_dir):
            try:
                with open(f"{task_dir}/{tid}/comm") as comm, open(f"{task_dir}/{tid}/schedstat") as stat, \
                        open(f"{task_dir}/{tid}/status") as status:
                    name = comm.read().strip()
                    cpu_ns = int(stat.read().split()[0])
                    wakeups = next(int(line.split()[1]) for line in status
                                   if line.startswith("voluntary_ctxt_switches:"))
            except (FileNotFoundError, ProcessLookupError):
                continue  # a thread that ended just now
            self.threads[tid] = (name, cpu_ns, wakeups)

    def since(self, before):
        """CPU in % of one core, wake-ups a second, and each thread's (name, cpu %, wake-ups a
        second); threads that ended in between are left out, threads begun since count from 0."""
        seconds = self.when - before.when
        shares = []
        for tid, (name, cpu_ns, wakeups) in self.threads.items():
            _, cpu0, wakeups0 = before.threads.get(tid, (name, 0, 0))
            shares.append((name, (cpu_ns - cpu0) / 1e9 / seconds * 100, (wakeups - wakeups0) / seconds))
        return sum(s[1] for s in shares), sum(s[2] for s in shares), shares


def usage_over(groups, seconds):
    """For each group of processes, over the same `seconds`: their CPU % and wake-ups a second
    together, and each thread's share as (thread name, cpu %, wake-ups a second)."""
    before = [[Usage(pid) for pid in group] for group in groups]
    time.sleep(seconds)
    results = []
    for group in before:
        total_cpu = total_wakeups = 0.0
        threads = []
        for old in group:
            cpu, wakeups, shares = Usage(old.pid).since(old)
            total_cpu += cpu
            total_wakeups += wakeups
            threads += shares
        results.append((total_cpu, total_wakeups, threads))
    return results


def memory(pid):
    """The process's memory in MB: peak and resident (status), proportional and private dirty
    (smaps_rollup)."""
    figures = {}
    for path, keys in ((f"/proc/{pid}/status", ("VmHWM", "VmRSS")),
                       (f"/proc/{pid}/smaps_rollup", ("Pss", "Private_Dirty"))):
        with open(path) as lines:
            for line in lines:
                key, _, value = line.partition(":")
                if key in keys:
                    figures[key] = int(value.split()[0]) / 1024
    return figures
