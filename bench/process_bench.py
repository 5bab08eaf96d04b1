#!/usr/bin/python3
"""Whole-process benchmark: quorvane-convert beside the I/O floors of the same reads and writes.

    bench/process_bench.py [--build build/bench] [--tool [NAME=]PATH]... [--rounds 5]
                           [--files 1,200,1000] [--memory-files 1000]

The floors (quorvane_io_floor) make the reads and writes of a conversion with no computation:
the record read, the picture written once and read back, the scratch files written and read,
every buffer kept from file to file, and each converted record saved durably (temporary file
written, fsync, rename, fsync of the folder), either one file after the other (the serial
durable floor) or with each save's fsync, rename and folder fsync overlapped with the next
files' reads and writes (the overlapped floor).

Each round runs, for each batch size, the two floors and the tool in turn, in an order that
changes from round to round, each after a `sync`, so that all meet the same machine and none
pays for the dirty pages of another. Several builds of the tool (--tool, once for each) run
in the same rounds, so that a tree before and after a change meet the same machine. The
ratio tool / floor is taken inside each round; the table gives the minimum, median and
maximum of those paired ratios, and the median time per file of each contestant. The memory line converts one full-size file the given number of
times in one process and reports the largest resident set.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run(command, env):
    subprocess.run(["sync"], check=True)
    start = time.perf_counter()
    subprocess.run(command, env=env, check=True, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def max_rss_kib(command, env):
    """The largest resident set of the command, from wait4()."""
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command[0]} failed")
    return usage.ru_maxrss


def spread(values):
    return f"{statistics.median(values):.2f} ({min(values):.2f}–{max(values):.2f})"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/bench")
    parser.add_argument("--tool", action="append",
                        help="a quorvane-convert to time, as NAME=PATH or PATH (default: the "
                             "build's); may be given more than once")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--files", default="1,200,1000")
    parser.add_argument("--memory-files", type=int, default=1000)
    args = parser.parse_args()
    sizes = [int(n) for n in args.files.split(",")]

    tools = {}
    for given in args.tool or [os.path.join(args.build, "src/cli/quorvane-convert")]:
        name, _, path = given.rpartition("=")
        tools[name or path] = path
    floor = os.path.join(args.build, "bench/quorvane_io_floor")
    samples = os.path.join(args.build, "bench/quorvane_sample_records")

    with tempfile.TemporaryDirectory(prefix="quorvane-process-bench-") as root:
        os.makedirs(os.path.join(root, "ZOKA", "TEMP"))
        env = dict(os.environ, QUORVANE_DRIVE_C=root, USERNAME="bench", COMPUTERNAME="BENCH",
                   OS="Windows_NT")
        data = os.path.join(root, "data")
        subprocess.run([samples, "full", data, str(max(sizes))], check=True)
        names = sorted(os.path.join(data, n) for n in os.listdir(data))

        commands = {
            "serial durable floor": lambda files: [floor, "--durable"] + files,
            "overlapped floor": lambda files: [floor, "--overlapped"] + files,
        }
        for name, path in tools.items():
            commands[name] = lambda files, path=path: [path] + files
        order = list(commands)
        times = {(name, n): [] for name in commands for n in sizes}
        for round_number in range(args.rounds):
            for n in sizes:
                # A warm page cache for every contestant: the sources were just read.
                shift = round_number % len(order)
                for name in order[shift:] + order[:shift]:
                    times[(name, n)].append(run(commands[name](names[:n]), env))

        print("| records | tool | serial durable floor | overlapped floor | the tool | "
              "tool / serial durable floor | tool / overlapped floor |")
        print("|---:|---|---:|---:|---:|---:|---:|")
        for n in sizes:
            serial = times[("serial durable floor", n)]
            overlapped = times[("overlapped floor", n)]
            for name in tools:
                converted = times[(name, n)]
                per_file = [f"{statistics.median(t) * 1000 / n:.1f} ms"
                            for t in (serial, overlapped, converted)]
                to_serial = [c / s for c, s in zip(converted, serial)]
                to_overlapped = [c / o for c, o in zip(converted, overlapped)]
                print(f"| {n} | {name} | {' | '.join(per_file)} | {spread(to_serial)} | "
                      f"{spread(to_overlapped)} |")
        print(f"\n(per file, median of {args.rounds} rounds; ratios paired inside each round, "
              f"median with minimum and maximum; a run of one record includes the start of "
              f"the process)")

        if args.memory_files > 0:
            for name, path in tools.items():
                rss = {n: max_rss_kib([path] + [names[0]] * n, env)
                       for n in (10, args.memory_files)}
                print(f"\nmaximum resident set of {name}: {rss[10] / 1024:.1f} MB for 10 files, "
                      f"{rss[args.memory_files] / 1024:.1f} MB for {args.memory_files} files")


if __name__ == "__main__":
    main()
