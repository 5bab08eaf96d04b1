#!/usr/bin/env python3
"""The Windows programs' output as a user meets it under Wine:

- quorvane-convert.exe in a console (Wine's, on a pseudo-terminal): names outside ASCII show
  as their letters, whatever the console's code page, in the messages on standard error and in
  the JSON lines on standard output;
- quorvane-inspect.exe into a pipe whose reader stops early (`| head`): the output ends
  quietly, with no error and exit status 0, as on Linux;
- its error lines end in "\\n" alone, as on Linux;
- quorvane-convert.exe started with nothing to do on a console of its own (as from Explorer;
  under Wine a program started on a terminal is the only one on its console) says what to do
  and waits for a key before it ends; into a pipe it gives its usage line and ends at once.

    win32_program_output.py WINE CONVERT_PROGRAM INSPECT_PROGRAM
"""

import fcntl
import os
import pty
import select
import struct
import subprocess
import sys
import tempfile
import termios
import time


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def run_in_console(command, env):
    """What the command shows on its console, as the terminal receives it."""
    pid, terminal = pty.fork()
    if pid == 0:
        # Wide enough that no line of the program's wraps: 40 rows of 1,000 columns.
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 40, 1000, 0, 0))
        os.execvpe(command[0], command, env)
    shown = b""
    while True:
        try:
            chunk = os.read(terminal, 65536)
        except OSError:  # the terminal's other end has closed
            break
        if not chunk:
            break
        shown += chunk
    _, status = os.waitpid(pid, 0)
    return os.waitstatus_to_exitcode(status), shown.decode("utf-8", "replace")


def console_text(wine, program, failures, shown_all):
    with tempfile.TemporaryDirectory(prefix="quorvane-console-") as root:
        # A Greek lab: the ANSI code page 1253, the console's 737; the folder names are Greek.
        drive = os.path.join(root, "δίσκος")
        os.makedirs(os.path.join(drive, "ZOKA", "TEMP"))
        missing = windows_path(os.path.join(root, "μέτρηση-1.dat"))
        env = dict(os.environ, LANG="el_GR.UTF-8", QUORVANE_DRIVE_C=windows_path(drive))
        env.pop("LC_ALL", None)
        status, shown = run_in_console([wine, program, "--json", missing], env)
        shown_all.append(shown)
        expected = {
            "the message": missing + ": ",
            "the JSON line": '"source":"' + missing.replace("\\", "\\\\") + '"',
        }
        if status != 1:
            failures.append(f"exit status {status}, not 1")
        for what, text in expected.items():
            if text not in shown:
                failures.append(f"{what} does not show {text!r}")

        # The folder's name in the message about a missing ZOKA folder.
        os.rmdir(os.path.join(drive, "ZOKA", "TEMP"))
        status, shown = run_in_console([wine, program, missing], env)
        shown_all.append(shown)
        folder = windows_path(os.path.join(drive, "ZOKA", "TEMP"))
        if "folder " + folder + " does not exist" not in shown:
            failures.append(f"the missing folder {folder!r} does not show")


def own_console(wine, program, failures, shown_all):
    pid, terminal = pty.fork()
    if pid == 0:
        fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 40, 80, 0, 0))
        os.execvp(wine, [wine, program])
    shown = b""
    prompt = b"Press any key to close this window."
    # The program's own sign that it waits: the prompt (a bounded wait for a program that
    # would end or say nothing).
    deadline = time.monotonic() + 60
    while prompt not in shown and time.monotonic() < deadline:
        ready, _, _ = select.select([terminal], [], [], 1)
        if ready:
            try:
                shown += os.read(terminal, 65536)
            except OSError:
                break
    ended_early = os.waitpid(pid, os.WNOHANG)[0] != 0
    os.write(terminal, b"x")
    while True:
        try:
            chunk = os.read(terminal, 65536)
        except OSError:
            break
        if not chunk:
            break
        shown += chunk
    _, status = os.waitpid(pid, 0) if not ended_early else (pid, 0)
    text = shown.decode("utf-8", "replace")
    shown_all.append(text)
    if prompt not in shown:
        failures.append("on a console of its own, no argument: no prompt to press a key")
    elif ended_early:
        failures.append("on a console of its own, no argument: ended without waiting for a key")
    elif os.waitstatus_to_exitcode(status) != 2:
        failures.append(f"on a console of its own, no argument: exit status "
                        f"{os.waitstatus_to_exitcode(status)}, not 2")
    for line in ("  quorvane-convert C:\\Data\\run1.dat", "start Quorvane from the Start menu."):
        if line not in text:
            failures.append(f"on a console of its own, no argument: {line!r} not shown")

    run = subprocess.run([wine, program], capture_output=True, stdin=subprocess.DEVNULL,
                         timeout=60)
    usage = b"quorvane-convert: no file or folder given\nTry 'quorvane-convert --help'.\n"
    if run.returncode != 2 or run.stderr != usage:
        failures.append(f"quorvane-convert.exe into a pipe, no argument: exit status "
                        f"{run.returncode}, standard error {run.stderr!r}")


def reader_gone(wine, program, failures):
    with tempfile.TemporaryDirectory(prefix="quorvane-pipe-") as root:
        # One record's JSON line, some 300 bytes, 400 times: more than a pipe holds.
        record = os.path.join(root, "zero.dat")
        with open(record, "wb") as file:
            file.write(bytes(3_054_544))
        inspect = subprocess.Popen([wine, program] + [windows_path(record)] * 400,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        first = inspect.stdout.read(1)
        inspect.stdout.close()
        errors = inspect.stderr.read().decode("utf-8", "replace")
        status = inspect.wait()
        if first != b"{":
            failures.append(f"quorvane-inspect.exe began its output with {first!r}")
        if status != 0 or errors:
            failures.append(f"quorvane-inspect.exe into a closed pipe: exit status {status}, "
                            f"standard error {errors!r}")


def error_lines(wine, program, failures):
    """The inspector's error lines end in "\\n" alone, as its JSON lines do."""
    run = subprocess.run([wine, program, "--bogus"], capture_output=True)
    expected = b"quorvane-inspect: unknown option '--bogus'\nTry 'quorvane-inspect --help'.\n"
    if run.returncode != 2 or run.stderr != expected:
        failures.append(f"quorvane-inspect.exe --bogus: exit status {run.returncode}, "
                        f"standard error {run.stderr!r}")


def main():
    wine, convert, inspect = sys.argv[1:4]
    failures = []
    shown_all = []
    console_text(wine, convert, failures, shown_all)
    own_console(wine, convert, failures, shown_all)
    reader_gone(wine, inspect, failures)
    error_lines(wine, inspect, failures)
    if failures:
        print("the console showed:\n" + "\n".join(shown_all), file=sys.stderr)
        for failure in failures:
            print("FAILED: " + failure, file=sys.stderr)
        return 1
    print("names show as their letters in the console; a closed pipe ends the output quietly;"
          " with nothing to do on its own console, quorvane-convert.exe waits for a key")
    return 0


if __name__ == "__main__":
    sys.exit(main())
