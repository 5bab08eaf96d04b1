#!/usr/bin/python3
"""Whole-process benchmark: quorvane-convert beside the I/O floor of the same reads and writes.

    bench/process_bench.py [--build build/bench] [--rounds 5] [--files 1,20,200]
                           [--memory-files 1000]

Each round runs, for each batch size, the plain floor, the durable floor (temporary file,
fsync, rename, folder fsync, as the save does) and the tool, in turn, so that all three meet
the same machine load. The medians and the ratios tool / floor are printed as a Markdown
table. The memory line converts one full-size file the given number of times in one process
and reports the largest resident set.
"""

import argparse
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run(command, env):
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


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build/bench")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--files", default="1,20,200")
    parser.add_argument("--memory-files", type=int, default=1000)
    args = parser.parse_args()
    sizes = [int(n) for n in args.files.split(",")]

    tool = os.path.join(args.build, "src/cli/quorvane-convert")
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
            "floor": lambda files: [floor] + files,
            "durable floor": lambda files: [floor, "--durable"] + files,
            "quorvane-convert": lambda files: [tool] + files,
        }
        times = {(name, n): [] for name in commands for n in sizes}
        for _ in range(args.rounds):
            for n in sizes:
                for name, command in commands.items():
                    # A warm page cache for every contestant: the sources were just read.
                    times[(name, n)].append(run(command(names[:n]), env))

        print(f"| files | floor | durable floor | quorvane-convert | "
              f"tool / floor | tool / durable floor |")
        print("|---:|---:|---:|---:|---:|---:|")
        for n in sizes:
            plain, durable, converted = (statistics.median(times[(name, n)])
                                         for name in commands)
            print(f"| {n} | {plain * 1000 / n:.1f} ms | {durable * 1000 / n:.1f} ms | "
                  f"{converted * 1000 / n:.1f} ms | {converted / plain:.2f} | "
                  f"{converted / durable:.2f} |")
        print(f"\n(per file, median of {args.rounds} rounds; a run of one file includes the "
              f"start of the process)")

        if args.memory_files > 0:
            rss = {}
            for n in (10, args.memory_files):
                rss[n] = max_rss_kib([tool] + [names[0]] * n, env)
            print(f"\nmaximum resident set: {rss[10] / 1024:.1f} MB for 10 files, "
                  f"{rss[args.memory_files] / 1024:.1f} MB for {args.memory_files} files")


if __name__ == "__main__":
    main()
