#!/usr/bin/env python3
"""The Windows program QUOZMAR.exe, as built, under Wine.

    program_test.py imports_only_system_libraries PROGRAM OBJDUMP
    program_test.py carries_icon_version_and_manifest PROGRAM VERSION
    program_test.py starts_and_closes PROGRAM [WINTOOL]
    program_test.py error_box_has_the_title_of_the_program_file PROGRAM [WINTOOL]
    program_test.py empty_title_gives_an_empty_caption PROGRAM WINTOOL
    program_test.py failed_start_shows_the_error_box PROGRAM BOX_TEXT
    program_test.py taskbar_button_has_the_title_and_the_icon PROGRAM WINTOOL
    program_test.py taskbar_button_minimizes_restores_and_closes PROGRAM WINTOOL
    program_test.py ends_with_the_session PROGRAM WINTOOL
    program_test.py ends_with_the_session_while_a_box_is_open PROGRAM WINTOOL
    program_test.py ends_with_the_session_while_minimized PROGRAM WINTOOL

WINTOOL is the test helper wintool.exe (wintool.cpp): it lists the program's top-level windows
as Windows sees them, does what a taskbar button does, and ends the session.

Exit code 0: passed; 77: skipped (Wine or a tool of the virtual desktop is missing); anything
else: failed. Wine runs in the prefix that WINEPREFIX names (the test preset sets it).
"""

import os
import re
import shutil
import struct
import subprocess
import sys
import time
import zlib

# The desktop tests' tools (CMake puts tests/e2e on PYTHONPATH).
import window_layout
import xsession
from xsession import VirtualDesktop, wait_until


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def system_folder():
    prefix = os.environ.get("WINEPREFIX", os.path.expanduser("~/.wine"))
    return os.path.join(prefix, "drive_c", "windows", "system32")


def imports_only_system_libraries(program, objdump):
    """The program runs with nothing beside it: every library it loads is one of the system's
    own (Qt and the C and C++ runtimes are linked in)."""
    folder = system_folder()
    if not os.path.isdir(folder):
        print(f"SKIP: no Wine prefix with a system folder at {folder}")
        return xsession.SKIP
    headers = subprocess.run([objdump, "-p", program], capture_output=True, text=True,
                             check=True).stdout
    imported = sorted(set(re.findall(r"DLL Name: (\S+)", headers)))
    check(imported, "the program imports no library at all: not a Windows program?")
    system = {name.lower() for name in os.listdir(folder)}
    # "api-ms-win-..." names are contracts of the system's API sets, which the loader maps onto
    # the system's own libraries; no such file needs to exist.
    foreign = [name for name in imported
               if name.lower() not in system and not name.lower().startswith("api-ms-win-")]
    check(not foreign, f"libraries that must be shipped beside the program: {foreign}")
    print("imports:", " ".join(imported))
    return 0


def resource(program, kind, raw=True):
    """The program file's resource of the given type, as icoutils' wrestool extracts it."""
    return subprocess.run(["wrestool", "-x", f"--type={kind}", *(["--raw"] if raw else []),
                           program], capture_output=True, check=True).stdout


def carries_icon_version_and_manifest(program, version):
    """What Windows shows of the file before it runs: its icon, the one icon group, named
    MAINICON, in every size Windows draws (16 to 256 px), a German version resource with the program's version, and a manifest for
    the system's common controls and sharp drawing at any display scale."""
    if shutil.which("wrestool") is None:
        print("SKIP: missing wrestool (icoutils)")
        return xsession.SKIP
    listing = subprocess.run(["wrestool", "-l", program], capture_output=True, text=True,
                             check=True).stdout
    groups = [line for line in listing.splitlines() if line.startswith("--type=14 ")]
    check(len(groups) == 1 and " --name='MAINICON' " in groups[0],
          f"the icon group is not the one resource MAINICON: {groups}")
    icon = resource(program, 14, raw=False)  # the icon group, as an .ico file
    count = int.from_bytes(icon[4:6], "little")
    sizes = sorted(icon[6 + 16 * i] or 256 for i in range(count))
    check(sizes == [16, 20, 24, 32, 40, 48, 64, 96, 128, 256], f"icon sizes {sizes}")

    info = resource(program, 16)
    text = info.decode("utf-16-le", errors="replace")
    for name, value in (("ProductName", "QUOZMAR"), ("ProductVersion", version),
                        ("FileVersion", version), ("OriginalFilename", "QUOZMAR.exe")):
        check(f"{name}\0{value}\0" in text.replace("\0\0", "\0"),
              f"the version resource lacks {name} {value}")
    check(b"\x07\x04\xb0\x04" in info, "the version resource is not German (0x0407, Unicode)")
    fixed = info.find(b"\xbd\x04\xef\xfe")  # VS_FIXEDFILEINFO
    numbers = [int(n) for n in version.split(".")]
    expected = (numbers[0] << 16 | numbers[1]).to_bytes(4, "little") + \
        (numbers[2] << 16).to_bytes(4, "little")
    check(fixed > 0 and info[fixed + 8:fixed + 16] == expected, "the file version numbers differ")

    manifest = resource(program, 24).decode("utf-8")
    for needed in ('name="Microsoft.Windows.Common-Controls" version="6.0.0.0"', "PerMonitorV2",
                   'level="asInvoker"'):
        check(needed in manifest, f"the manifest lacks {needed}")
    print("icon group:", groups[0])
    print("icon sizes:", *sizes)
    return 0


def missing_tools():
    missing = xsession.missing_tools() + [t for t in ("wine",) if shutil.which(t) is None]
    if missing:
        print("SKIP: missing " + ", ".join(missing))
    return missing


def own_wine_prefix(desktop):
    """Gives the test a Wine prefix of its own: Wine shows every window of a prefix on the
    display of the prefix's first window, which may belong to another test. Its server and
    services start here, with nothing to hold on to, and end with the desktop: the server is
    told to end every process of the prefix (its services outlive a server that is merely
    signalled), and the desktop waits until it has."""
    prefix = os.path.join(desktop.workdir, "wineprefix")
    os.mkdir(prefix)
    desktop.env["WINEPREFIX"] = prefix
    # Ended last, after the programs, as the desktop ends its processes in reverse order.
    desktop.processes.insert(0, subprocess.Popen(
        ["wineserver", "--foreground", "--persistent"], env=desktop.env,
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
    subprocess.run(["wineboot", "--init"], env=desktop.env, timeout=300,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    environment = dict(desktop.env)

    def end_prefix():
        subprocess.run(["wineserver", "--kill"], env=environment, timeout=60,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        subprocess.run(["wineserver", "--wait"], env=environment, timeout=60,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    desktop.cleanups.append(end_prefix)


def activate(desktop, window):
    """Makes `window` the active one, as a click on it would, and waits until it is: keys go
    to the active window, and under Wine the activation may lag behind a closed box."""
    desktop.xdotool("windowactivate", "--sync", str(window))
    wait_until(lambda: desktop.active_window() == window, 20, "the window to be active")


def start_and_activate(desktop, program):
    """Starts the program in a Wine prefix of its own and waits for its main window, active."""
    own_wine_prefix(desktop)
    process = desktop.start("wine", program)
    activate(desktop, desktop.wait_for_window("QUOZMAR", timeout=90))
    return process


def start_as(desktop, program, name):
    """Starts a copy of the program named `name`, as start_and_activate does: the title comes
    from the program file's name."""
    copy = os.path.join(desktop.workdir, name)
    shutil.copy(program, copy)
    return start_and_activate(desktop, copy)


def boxes_named(desktop, title):
    """The visible error boxes captioned `title`. The hidden application window, which carries
    the same title, is of no size on Windows; Wine maps it as an X window of 1 x 1 pixels."""
    return desktop.windows_named(title, min_width=2)


def type_into_edit1_and_press_berechnen(desktop):
    """Types letters into the first field, which has the focus, then goes with Tab to
    "Berechnen" as many stops as the layout puts between them and presses it with Space."""
    desktop.xdotool("type", "--delay", "40", "abc")
    stops = window_layout.tab_position("Button2") - window_layout.tab_position("Edit1")
    desktop.key(*["Tab"] * stops, "space")


def open_error_box(desktop, title):
    """Presses "Berechnen" with letters in the first field: the box reporting the field's text
    opens, captioned with the application title."""
    type_into_edit1_and_press_berechnen(desktop)
    return wait_until(lambda: boxes_named(desktop, title), 30, f"a box named {title!r}")[0]


def expect_end(process, code, after):
    """Waits for the program to end with exit code `code`; returns what it wrote to standard
    error."""
    try:
        ended = process.wait(60)
    except subprocess.TimeoutExpired:
        raise AssertionError(f"the program did not end after {after}")
    written = process.stderr.read()
    check(ended == code, f"exit code {ended} after {after}, expected {code}; stderr: {written}")
    return written


def starts_and_closes(program, tool=None):
    """Starts the program, sees its main window "QUOZMAR" mapped, closes it with Alt+F4 and
    expects exit code 0."""
    if missing_tools():
        return xsession.SKIP
    with VirtualDesktop() as desktop:
        process = start_and_activate(desktop, program)
        desktop.key("alt+F4")
        expect_end(process, 0, "Alt+F4")
    return 0


def error_box_has_the_title_of_the_program_file(program, tool=None):
    """The error box is captioned with the title derived from the program file's name, the main
    window keeps "QUOZMAR": FILLPLAN.EXE gives "Fillplan", fill.old.exe gives "fill"."""
    if missing_tools():
        return xsession.SKIP
    for name, title in (("FILLPLAN.EXE", "Fillplan"), ("fill.old.exe", "fill")):
        with VirtualDesktop() as desktop:
            process = start_as(desktop, program, name)
            box = open_error_box(desktop, title)
            desktop.xdotool("windowactivate", "--sync", str(box))
            desktop.key("Return")  # "OK"
            wait_until(lambda: not boxes_named(desktop, title), 20, "the box to close")
            main_window = desktop.windows_named("QUOZMAR")
            check(main_window, "the main window is gone")
            activate(desktop, main_window[0])
            desktop.key("alt+F4")
            expect_end(process, 0, "Alt+F4")
    return 0


def box_parts(desktop, box_text, caption):
    """What the message box `caption` shows, read by the helper box_text.exe in the desktop's
    Wine prefix: [caption, texts, buttons], each as lines."""
    shown = subprocess.run(["wine", box_text, caption], env=desktop.env, capture_output=True,
                           timeout=60, encoding="utf-8")
    check(shown.returncode == 0, f"no box {caption!r} to read: {shown.stderr}")
    return shown.stdout.split("\n---\n")[:3]


def failed_start_shows_the_error_box(program, box_text):
    """A start that fails before any window exists (here Qt cannot load the platform that the
    environment asks for) is reported in the system's box "Anwendungsfehler": the kind of error,
    the program file and Qt's message, with "OK". A window program has no console, so without
    the box nothing would be seen. After "OK" the exit code is 1.

    For this failure Qt shows a box of its own first, captioned with the program file's name
    ("QUOZMAR") and in English; it is closed as a user would."""
    if missing_tools():
        return xsession.SKIP
    with VirtualDesktop() as desktop:
        own_wine_prefix(desktop)
        # Wine keeps the host's QT_ variables from Windows programs; a WINE prefix lets one
        # through, without the prefix.
        process = desktop.start("wine", program, WINEQT_QPA_PLATFORM="nonexistent")
        first = wait_until(lambda: desktop.windows_named("Anwendungsfehler")
                           or desktop.windows_named("QUOZMAR"), 90, "a box")[0]
        if desktop.xdotool("getwindowname", str(first)) == "QUOZMAR":
            activate(desktop, first)
            desktop.key("Return")
        activate(desktop, desktop.wait_for_window("Anwendungsfehler", timeout=30))
        caption, text, buttons = box_parts(desktop, box_text, "Anwendungsfehler")
        first_line = r"Exception QtFatalMsg in Modul QUOZMAR\.exe bei [0-9A-F]{16}\."
        check(caption == "Anwendungsfehler", f"caption {caption!r}")
        check(re.fullmatch(first_line + r"\nThis application failed to start because no Qt "
                           r"platform plugin could be initialized\.(.|\n)*\.", text),
              f"the box does not report the failed start: {text!r}")
        check(buttons == "OK", f"buttons {buttons!r}")
        desktop.key("Return")  # "OK"
        written = expect_end(process, 1, "OK in the box")
        check(re.search("Anwendungsfehler\n" + first_line, written),
              f"no report on standard error: {written!r}")
    return 0


def wintool(desktop, tool, *args, check_code=True):
    """Runs the helper in the program's Wine prefix; returns its output."""
    result = subprocess.run(["wine", tool, *args], env=desktop.env, timeout=120, text=True,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    if check_code:
        check(result.returncode == 0,
              f"wintool {' '.join(args)}: exit code {result.returncode}\n{result.stdout}")
    return result.stdout


def top_level_windows(desktop, tool):
    """The program's top-level windows as Windows sees them (wintool list): one dict each."""
    windows = []
    for line in wintool(desktop, tool, "list", "QUOZMAR").splitlines():
        fields = dict(re.findall(r'(\w+)=("[^"]*"|\S+)', line))
        windows.append({key: value.strip('"') for key, value in fields.items()})
    return windows


def taskbar_windows(windows):
    return [w for w in windows if w["taskbar"] == "1"]


def x_windows_of(desktop, name):
    """The X windows (mapped or not) that Wine made for the program's windows named `name`,
    with what the X desktop reads of them."""
    found = desktop.xdotool("search", "--name", f"^{re.escape(name)}$").split()
    return {int(w): desktop.xprop("-id", w, "_NET_WM_NAME", "_NET_WM_STATE", "WM_TRANSIENT_FOR",
                                  "WM_STATE")
            for w in found if desktop.xdotool("getwindowname", w) == name}


def png_pixels(path):
    """The RGBA pixels of a PNG file of 8-bit RGBA, row by row (the icon's renderings)."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            check(depth == 8 and colour == 6, f"{path} is not 8-bit RGBA")
        elif kind == b"IDAT":
            idat += body
    raw, stride, pixels = zlib.decompress(idat), width * 4, []
    previous = bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - 4] if x >= 4 else 0
            b, c = previous[x], previous[x - 4] if x >= 4 else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        pixels += [tuple(line[i:i + 4]) for i in range(0, stride, 4)]
        previous = line
    return width, height, pixels


def x_icon_is_mainicon(desktop, window):
    """Whether the X window's icon (_NET_WM_ICON, which Wine makes from the window's icons)
    begins with MAINICON's 32-pixel image, the rendering packaging/icons/quozmar-32.png."""
    text = desktop.xprop("-id", str(window), "-f", "_NET_WM_ICON", "32c", " = $0+\n",
                         "_NET_WM_ICON")
    values = [int(v) for v in text.partition("=")[2].replace(",", " ").split()]
    width, height, pixels = png_pixels(os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "packaging", "icons",
        "quozmar-32.png"))
    if values[:2] != [width, height]:
        return False
    for (r, g, b, a), argb in zip(pixels, values[2:2 + width * height]):
        shown = ((argb >> 16) & 255, (argb >> 8) & 255, argb & 255, argb >> 24)
        if a and max(abs(x - y) for x, y in zip(shown, (r, g, b, a))) > 2 or not a and shown[3]:
            return False
    return True


def check_one_taskbar_button(desktop, tool, title):
    """Exactly one window of the program gets a taskbar button: the one with the title and the
    icon MAINICON, which owns the main window "QUOZMAR"; the main window gets none."""
    windows = top_level_windows(desktop, tool)
    listing = "\n".join(" ".join(f"{k}={v}" for k, v in w.items()) for w in windows)
    buttons = taskbar_windows(windows)
    check(len(buttons) == 1, f"not one window with a taskbar button:\n{listing}")
    button = buttons[0]
    check(button["text"] == title,
          f"the taskbar button reads {button['text']!r}, not {title!r}:\n{listing}")
    # Windows answers another process's WM_GETICON; Wine 8 does not (big_icon=0 small_icon=0
    # icon=none there), and the icon is compared on the X side instead (x_icon_is_mainicon).
    if button["big_icon"] == "1":
        check(button["small_icon"] == "1" and button["icon"] in ("MAINICON", "unknown"),
              f"the taskbar button's icon is not MAINICON:\n{listing}")
    main = [w for w in windows if w["text"] == "QUOZMAR"]
    check(len(main) == 1 and main[0]["owner"] == button["window"],
          f"the main window is not owned by the taskbar button's window:\n{listing}")
    return listing, button


def taskbar_button_has_the_title_and_the_icon(program, tool):
    """The program's taskbar button and Alt+Tab entry read the title from the program file and
    carry the icon MAINICON; the main window keeps "QUOZMAR" and has no button of its own. Under
    Wine the X desktop lists the title's window and skips the main window."""
    if missing_tools():
        return xsession.SKIP
    for name, title in (("FILLPLAN.EXE", "Fillplan"), ("fill.old.exe", "fill")):
        with VirtualDesktop() as desktop:
            process = start_as(desktop, program, name)
            listing, _ = check_one_taskbar_button(desktop, tool, title)
            print(f"{name}: wintool list QUOZMAR\n{listing}")
            main_x = x_windows_of(desktop, "QUOZMAR")
            title_x = x_windows_of(desktop, title)
            for window, props in {**title_x, **main_x}.items():
                print(f"X window {window:#x}:\n{props}")
            check(main_x and all("_NET_WM_STATE_SKIP_TASKBAR" in p for p in main_x.values()),
                  "the X desktop would list the main window")
            check(title_x and not any("_NET_WM_STATE_SKIP_TASKBAR" in p for p in title_x.values()),
                  f"the X desktop lists no window {title!r}")
            check(all(x_icon_is_mainicon(desktop, w) for w in title_x),
                  f"the X window {title!r} does not carry MAINICON")
            print(f"X window {title!r}: its icon is MAINICON's 32-pixel image")
            desktop.key("alt+F4")
            expect_end(process, 0, "Alt+F4")
    return 0


def wait_for_main_window(desktop, shown):
    wait_until(lambda: bool(desktop.windows_named("QUOZMAR")) == shown, 20,
               "the main window to be " + ("shown" if shown else "hidden"))


def taskbar_button_minimizes_restores_and_closes(program, tool):
    """What the taskbar button does: minimize (the main window goes out of sight), restore (it
    comes back, active, with the button not minimized), activate; the main window's own minimize
    (here the X desktop's) minimizes the button; an error box opens in front of the main window
    and gives it back when closed; the close command of the button's menu ends the program
    with exit code 0."""
    if missing_tools():
        return xsession.SKIP
    with VirtualDesktop() as desktop:
        process = start_as(desktop, program, "FILLPLAN.EXE")
        main_window = desktop.windows_named("QUOZMAR")[0]
        for minimize in (("wintool", "minimize"), ("X desktop", "windowminimize")):
            if minimize[0] == "wintool":
                wintool(desktop, tool, "taskbar", "QUOZMAR", "minimize")
            else:
                desktop.xdotool("windowminimize", str(main_window))
            wintool(desktop, tool, "wait", "QUOZMAR", "minimized")
            wait_for_main_window(desktop, False)
            windows = top_level_windows(desktop, tool)
            check(len(taskbar_windows(windows)) == 1, "the taskbar button went away when minimized")
            print(f"minimized by the {minimize[0]}: the main window is hidden")
            wintool(desktop, tool, "taskbar", "QUOZMAR", "restore")
            wintool(desktop, tool, "wait", "QUOZMAR", "restored")
            wait_for_main_window(desktop, True)
            wait_until(lambda: desktop.active_window() == main_window, 20,
                       "the main window to be active after the restore")
            # On Windows the main window comes back as it was, maximized. Wine 8 on X11 maps it
            # anew and then takes the window manager's word that it is no longer maximized:
            # it comes back in its normal size. Reported, not checked.
            main = [w for w in top_level_windows(desktop, tool) if w["text"] == "QUOZMAR"][0]
            print(f"restored: maximized={main['maximized']} rect={main['rect']}")
            print("restored: the main window is back and active")
        check_one_taskbar_button(desktop, tool, "Fillplan")

        # The title's X window stands for the taskbar button under Wine: activated (as an X
        # taskbar does), it hands the activation on to the main window.
        app_x = [w for w in x_windows_of(desktop, "Fillplan") if desktop.window_width(w) == 1]
        check(len(app_x) == 1, "no X window of the title")
        desktop.xdotool("windowactivate", str(app_x[0]))
        wait_until(lambda: desktop.active_window() == main_window, 20,
                   "the main window to be active after the title's X window was activated")
        print("the title's X window activated: the main window is active")

        box = open_error_box(desktop, "Fillplan")
        wait_until(lambda: desktop.active_window() == box, 20, "the box to be active")
        windows = top_level_windows(desktop, tool)
        boxes = [w for w in windows if w["text"] == "Fillplan" and w["taskbar"] == "0"]
        main = [w for w in windows if w["text"] == "QUOZMAR"]
        check(len(boxes) == 1 and boxes[0]["owner"] == main[0]["window"] and
              main[0]["enabled"] == "0",
              "the box is not in front of the disabled main window:\n" +
              wintool(desktop, tool, "list", "QUOZMAR"))
        # Minimized with the box open, the box goes out of sight too, and comes back in front.
        wintool(desktop, tool, "taskbar", "QUOZMAR", "minimize")
        wintool(desktop, tool, "wait", "QUOZMAR", "minimized")
        wait_for_main_window(desktop, False)
        wait_until(lambda: not boxes_named(desktop, "Fillplan"), 20, "the box to be hidden")
        wintool(desktop, tool, "taskbar", "QUOZMAR", "restore")
        wait_until(lambda: boxes_named(desktop, "Fillplan"), 20, "the box to come back")
        box = boxes_named(desktop, "Fillplan")[0]
        wait_until(lambda: desktop.active_window() == box, 20, "the box to be active again")
        desktop.key("Return")  # "OK"
        wait_until(lambda: not boxes_named(desktop, "Fillplan"), 20, "the box to close")
        wait_until(lambda: desktop.active_window() == main_window, 20,
                   "the main window to be active after the box")
        print("error box: in front of the main window, minimized and restored with it; the "
              "main window is active again after it")

        wintool(desktop, tool, "taskbar", "QUOZMAR", "close")
        expect_end(process, 0, "the close command of the taskbar button")
    return 0


def empty_title_gives_an_empty_caption(program, tool):
    """A program file named ".hidden.exe" has the empty title: the error box has an empty
    caption, not the program file's name, and the main window keeps "QUOZMAR"."""
    if missing_tools():
        return xsession.SKIP
    with VirtualDesktop() as desktop:
        process = start_as(desktop, program, ".hidden.exe")
        type_into_edit1_and_press_berechnen(desktop)

        def error_boxes():
            return [w for w in top_level_windows(desktop, tool)
                    if w["visible"] == "1" and w["class"] != "QuozmarApplicationWindow"
                    and w["text"] != "QUOZMAR"]

        box = wait_until(error_boxes, 30, "the error box")[0]
        check(box["text"] == "", f"the box is captioned {box['text']!r}, expected nothing")
        desktop.key("Return")  # "OK"
        wait_until(lambda: not error_boxes(), 20, "the box to close")
        activate(desktop, desktop.wait_for_window("QUOZMAR"))
        desktop.key("alt+F4")
        expect_end(process, 0, "Alt+F4")
    return 0


def end_session(desktop, tool):
    """What Windows does when the user logs off: each window of the program is asked
    (WM_QUERYENDSESSION) and told (WM_ENDSESSION); then Windows would end the process with an
    exit code of its own, so the program must have ended itself, with 0, while it was told."""
    result = subprocess.run(["wine", tool, "end-session", "QUOZMAR"], env=desktop.env,
                            timeout=120, text=True, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL)
    print(result.stdout, end="")
    check(result.returncode == 0, "the program did not end itself while told that the session "
                                  f"ends (wintool exit code {result.returncode})")


def expect_end_soon(process, after):
    try:
        ended = process.wait(10)
    except subprocess.TimeoutExpired:
        raise AssertionError(f"the program did not end within 10 s after {after}")
    check(ended == 0, f"exit code {ended} after {after}, expected 0")


def ends_with_the_session(program, tool):
    """The end of the Windows session ends the program at once, asking nothing, exit code 0."""
    if missing_tools():
        return xsession.SKIP
    with VirtualDesktop() as desktop:
        process = start_and_activate(desktop, program)
        end_session(desktop, tool)
        expect_end_soon(process, "the end of the session")
    return 0


def ends_with_the_session_while_a_box_is_open(program, tool):
    """An open error box does not hold the program up when the session ends."""
    if missing_tools():
        return xsession.SKIP
    with VirtualDesktop() as desktop:
        process = start_and_activate(desktop, program)
        open_error_box(desktop, "Quozmar")
        end_session(desktop, tool)
        expect_end_soon(process, "the end of the session with an open box")
    return 0


def ends_with_the_session_while_minimized(program, tool):
    """Minimized to its taskbar button, the main window hidden, the program still ends with the
    session."""
    if missing_tools():
        return xsession.SKIP
    with VirtualDesktop() as desktop:
        process = start_and_activate(desktop, program)
        wintool(desktop, tool, "taskbar", "QUOZMAR", "minimize")
        wintool(desktop, tool, "wait", "QUOZMAR", "minimized")
        wait_for_main_window(desktop, False)
        end_session(desktop, tool)
        expect_end_soon(process, "the end of the session while minimized")
    return 0


SCENARIOS = {f.__name__: f for f in (imports_only_system_libraries,
                                     carries_icon_version_and_manifest, starts_and_closes,
                                     error_box_has_the_title_of_the_program_file,
                                     empty_title_gives_an_empty_caption,
                                     taskbar_button_has_the_title_and_the_icon,
                                     taskbar_button_minimizes_restores_and_closes,
                                     failed_start_shows_the_error_box,
                                     ends_with_the_session,
                                     ends_with_the_session_while_a_box_is_open,
                                     ends_with_the_session_while_minimized)}

if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in SCENARIOS:
        sys.exit(f"usage: {sys.argv[0]} {'|'.join(SCENARIOS)} PROGRAM "
                 "[OBJDUMP|VERSION|WINTOOL|BOX_TEXT]")
    sys.exit(SCENARIOS[sys.argv[1]](*sys.argv[2:]))
