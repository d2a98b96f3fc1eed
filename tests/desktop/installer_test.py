#!/usr/bin/env python3
"""The Windows installer, as a user meets it, under Wine in a fresh Wine prefix.

    installer_test.py --wine installer PROGRAM SETUP ZIP VERSION all-users|current-user

Installs silently (/S), for all users or (/CurrentUser) for the current user only, and finds the program, its Start-menu entry and its entry in the list of
installed programs, the same files as in the portable archive ZIP, and the manual for blenders
(the folder Anleitung, whole, with its pictures) with its Start-menu entry beside the program's;
starts the installed program through the Start-menu entry, as a user with
a decimal comma does, enters a text that is not a number and gets the error box, corrects the
field and computes the fill plan of the initial contents, reads it back through the clipboard,
closes the window; uninstalls silently and finds nothing of the program left. (PROGRAM, the
build's, is not used: the test runs the installed one.)

Exit code 0: passed; 77: skipped (Wine or a tool of the virtual desktop is missing); anything
else: failed.
"""

import os
import sys
import zipfile

from program_test import show_error_then_compute

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "manual"))
from installed_manual import check as check_manual  # noqa: E402
from quozmar_desktop import MainWindow, VirtualDesktop, check, run, wait_until


class InstallMode:
    """Where an installation for all users, or for the current user only, puts its parts."""

    def __init__(self, wine, name):
        check(name in ("all-users", "current-user"), f"no install mode {name}")
        all_users = name == "all-users"
        self.options = [] if all_users else ["/CurrentUser"]
        self.uninstall_key = ("HKLM" if all_users else "HKCU") + \
            r"\Software\Microsoft\Windows\CurrentVersion\Uninstall\QUOZMAR"
        if all_users:
            self.folder = r"C:\Program Files\QUOZMAR"
            start_menu = r"C:\ProgramData\Microsoft\Windows\Start Menu"
        else:
            self.folder = wine.expand("%LOCALAPPDATA%") + r"\Programs\QUOZMAR"
            start_menu = wine.expand("%APPDATA%") + r"\Microsoft\Windows\Start Menu"
        self.start_menu_entry = start_menu + r"\Programs\QUOZMAR.lnk"
        self.manual_entry = start_menu + r"\Programs\QUOZMAR Anleitung.lnk"


class Prefix:
    """The desktop's Wine prefix, seen from Linux and through Wine's own commands."""

    def __init__(self, launcher, desktop):
        self.launcher, self.desktop = launcher, desktop
        launcher.prepare(desktop)
        self.drive_c = os.path.join(desktop.env["WINEPREFIX"], "drive_c")

    def run(self, *command, timeout=120):
        return self.launcher.run(self.desktop, *command, timeout=timeout)

    def expand(self, text):
        """`text` with the user's environment variables put in, as Windows sees them."""
        return self.run("cmd", "/c", "echo", text).stdout.strip()

    def path(self, windows_path):
        return os.path.join(self.drive_c, *windows_path[3:].split("\\"))

    def registry(self, key):
        """The values of a registry key, name -> text as `reg query` prints it; None without
        the key."""
        result = self.run("reg", "query", key)
        if result.returncode != 0:
            return None
        values = {}
        for line in result.stdout.splitlines():
            parts = line.strip().split(None, 2)
            if len(parts) == 3 and parts[1].startswith("REG_"):
                values[parts[0]] = parts[2]
        return values

    def program_files(self):
        """Every file or folder of the prefix whose name speaks of the program."""
        return sorted(os.path.join(folder, name)
                      for folder, folders, files in os.walk(self.drive_c)
                      for name in folders + files if "quozmar" in name.lower())


def install(wine, mode, setup, portable, version):
    result = wine.run(setup, *mode.options, "/S")
    check(result.returncode == 0, f"the silent install ended with {result.returncode}")
    folder = wine.path(mode.folder)
    installed = {os.path.relpath(os.path.join(parent, name), folder).replace(os.sep, "/")
                 for parent, _, files in os.walk(folder) for name in files}
    check("Deinstallieren.exe" in installed, "no uninstaller")
    # The installer and the portable archive hold the same files, the same bytes.
    with zipfile.ZipFile(portable) as archive:
        top = f"QUOZMAR-{version}/"
        packed = {info.filename[len(top):]: info for info in archive.infolist()
                  if info.filename.startswith(top) and not info.is_dir()}
        check(set(packed) == installed - {"Deinstallieren.exe"},
              f"installed {sorted(installed)}, in the archive {sorted(packed)}")
        for name, info in packed.items():
            with open(os.path.join(folder, name), "rb") as file:
                check(archive.read(info) == file.read(), f"{name} differs from the archive's")
    for name in ("QUOZMAR.exe", "LICENSE.txt", "NOTICE.txt", "THIRD-PARTY-NOTICES.txt",
                 "Lizenzen/LGPL-3.txt", "Lizenzen/qt6-base.txt"):
        check(name in installed, f"{name} not installed")
    link = wine.path(mode.start_menu_entry)
    check(os.path.isfile(link), "no Start-menu entry")
    with open(link, "rb") as file:
        target = file.read()
    check("QUOZMAR.exe".encode("utf-16-le") in target or b"QUOZMAR.exe" in target,
          "the Start-menu entry does not lead to QUOZMAR.exe")
    entry = wine.registry(mode.uninstall_key)
    # The manual: its page and everything it shows, carried by the archive too; its entry in
    # the Start menu leads to the page.
    check("Anleitung/index.html" in installed, "the manual Anleitung/index.html not installed")
    faults = check_manual(os.path.join(folder, "Anleitung"), None, version)
    check(not faults, f"the installed manual: {'; '.join(faults)}")
    manual_link = wine.path(mode.manual_entry)
    check(os.path.isfile(manual_link), "no Start-menu entry for the manual")
    with open(manual_link, "rb") as file:
        target = file.read()
    check("Anleitung\\index.html".encode("utf-16-le") in target
          or b"Anleitung\\index.html" in target,
          "the manual's Start-menu entry does not lead to Anleitung\\index.html")
    check(entry is not None, "no entry in the list of installed programs")
    expected = {"DisplayName": "QUOZMAR", "DisplayVersion": version, "Publisher": "QUOZMAR",
                "DisplayIcon": f'"{mode.folder}\\QUOZMAR.exe",0',
                "InstallLocation": mode.folder}
    for name, value in expected.items():
        check(entry.get(name) == value, f"{name} is {entry.get(name)!r}, expected {value!r}")
    size_kib = int(entry.get("EstimatedSize", "0"), 16)
    exe_kib = os.path.getsize(os.path.join(folder, "QUOZMAR.exe")) // 1024
    check(exe_kib <= size_kib < 2 * exe_kib, f"EstimatedSize {size_kib} KiB for a {exe_kib} KiB program")
    check(entry.get("QuietUninstallString", "").endswith(" /S"), "no silent uninstall command")
    return entry


def uninstall(wine, mode, entry):
    command = entry["QuietUninstallString"]
    uninstaller, _, arguments = command[1:].partition('" ')
    result = wine.run(uninstaller, *arguments.split())
    check(result.returncode == 0, f"the silent uninstall ended with {result.returncode}")
    # The uninstaller runs on from a copy of itself, so that it can remove its own file.
    wait_until(lambda: not os.path.exists(wine.path(mode.folder)), 60,
               "the program folder to be removed")
    check(not wine.program_files(), f"left behind: {wine.program_files()}")
    check(wine.registry(mode.uninstall_key) is None,
          "the entry in the list of installed programs is left")


def installer(launcher, setup, portable, version, mode_name):
    with VirtualDesktop() as desktop:
        wine = Prefix(launcher, desktop)
        mode = InstallMode(wine, mode_name)
        entry = install(wine, mode, setup, portable, version)
        # Started from the Start menu by a user whose regional settings have a decimal comma,
        # as in Germany.
        running = launcher.start(desktop, separator=",", command=["start", mode.start_menu_entry])
        window = MainWindow(running)
        show_error_then_compute(window, "Quozmar")
        window.close()
        running.expect_exit(0, "Alt+F4")
        uninstall(wine, mode, entry)


if __name__ == "__main__":
    run([installer], __doc__)
