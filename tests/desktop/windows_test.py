#!/usr/bin/env python3
"""What only the Windows program has, under Wine: the make-up of its file, its taskbar button,
the system's box for a failed start, and a session that ends while it is minimized. What it
shares with the Linux program is tested once for both (program_test.py).

    windows_test.py --wine --wintool WINTOOL SCENARIO PROGRAM [ARGUMENT]

    imports_only_system_libraries PROGRAM OBJDUMP
    carries_icon_version_and_manifest PROGRAM VERSION
    failed_start_shows_the_error_box PROGRAM BOX_TEXT
    taskbar_button_has_the_title_and_the_icon PROGRAM
    taskbar_button_minimizes_restores_and_closes PROGRAM
    ends_with_the_session_while_minimized PROGRAM
    started_minimized_shows_only_the_taskbar_button PROGRAM

WINTOOL is the test helper wintool.exe (wintool.cpp): it lists the program's top-level windows
as Windows sees them, does what a taskbar button does, and ends the session. Exit code 0:
passed; 77: skipped (Wine or a tool of the virtual desktop is missing); anything else: failed.
"""

import os
import re
import struct
import subprocess
import time
import zlib

from quozmar_desktop import (ErrorBox, MainWindow, Skip, VirtualDesktop, check, require, run,
                             wait_until)


def system_folder():
    prefix = os.environ.get("WINEPREFIX", os.path.expanduser("~/.wine"))
    return os.path.join(prefix, "drive_c", "windows", "system32")


def imports_only_system_libraries(launcher, objdump):
    """The program runs with nothing beside it: every library it loads is one of the system's
    own (Qt and the C and C++ runtimes are linked in)."""
    folder = system_folder()
    if not os.path.isdir(folder):
        raise Skip(f"no Wine prefix with a system folder at {folder}")
    headers = subprocess.run([objdump, "-p", launcher.program], capture_output=True, text=True,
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


def resource(program, kind, raw=True):
    """The program file's resource of the given type, as icoutils' wrestool extracts it."""
    return subprocess.run(["wrestool", "-x", f"--type={kind}", *(["--raw"] if raw else []),
                           program], capture_output=True, check=True).stdout


def carries_icon_version_and_manifest(launcher, version):
    """What Windows shows of the file before it runs: its icon, the one icon group, named
    MAINICON, in every size Windows draws (16 to 256 px), a German version resource with the program's version, and a manifest for
    the system's common controls and sharp drawing at any display scale."""
    require("wrestool")
    program = launcher.program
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


def box_parts(desktop, box_text, caption):
    """What the message box `caption` shows, read by the helper box_text.exe in the desktop's
    Wine prefix: [caption, texts, buttons], each as lines."""
    shown = subprocess.run(["wine", box_text, caption], env=desktop.env, capture_output=True,
                           timeout=60, encoding="utf-8")
    check(shown.returncode == 0, f"no box {caption!r} to read: {shown.stderr}")
    return shown.stdout.split("\n---\n")[:3]


def failed_start_shows_the_error_box(launcher, box_text):
    """A start that fails before any window exists (here Qt cannot load the platform that the
    environment asks for) is reported in the system's box "Anwendungsfehler": the kind of error,
    the program file and Qt's message, with "OK". A window program has no console, so without
    the box nothing would be seen. After "OK" the exit code is 1.

    For this failure Qt shows a box of its own first, captioned with the program file's name
    ("QUOZMAR") and in English; it is closed as a user would."""
    with VirtualDesktop() as desktop:
        running = launcher.start(desktop, WINEQT_QPA_PLATFORM="nonexistent")
        first = wait_until(lambda: desktop.windows_named("Anwendungsfehler")
                           or desktop.windows_named("QUOZMAR"), 90, "a box")[0]
        if desktop.xdotool("getwindowname", str(first)) == "QUOZMAR":
            desktop.activate(first)
            desktop.key("Return")
        desktop.activate(desktop.wait_for_window("Anwendungsfehler", timeout=30))
        caption, text, buttons = box_parts(desktop, box_text, "Anwendungsfehler")
        first_line = r"Exception QtFatalMsg in Modul QUOZMAR\.exe bei [0-9A-F]{16}\."
        check(caption == "Anwendungsfehler", f"caption {caption!r}")
        check(re.fullmatch(first_line + r"\nThis application failed to start because no Qt "
                           r"platform plugin could be initialized\.(.|\n)*\.", text),
              f"the box does not report the failed start: {text!r}")
        check(buttons == "OK", f"buttons {buttons!r}")
        desktop.key("Return")  # "OK"
        written = running.expect_exit(1, "OK in the box")
        check(re.search("Anwendungsfehler\n" + first_line, written),
              f"no report on standard error: {written!r}")


def wintool(desktop, tool, *args, check_code=True):
    """Runs the helper in the program's Wine prefix; returns its output. The helper says why
    whenever it fails; a failure with nothing said is Wine's own (seen once on a busy machine),
    and the helper is run once more."""
    for attempt in (1, 2):
        result = subprocess.run(["wine", tool, *args], env=desktop.env, timeout=120, text=True,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        # Wine's complaints go to standard error: its last lines tell why the helper did not run.
        wine_said = "\n".join(result.stderr.splitlines()[-20:])
        if result.returncode == 0 or result.stdout.strip() or attempt == 2:
            break
        print(f"wintool {' '.join(args)} did not run (exit code {result.returncode}):\n"
              f"{wine_said}\nonce more")
    if check_code:
        check(result.returncode == 0, f"wintool {' '.join(args)}: exit code "
                                      f"{result.returncode}\n{result.stdout}{wine_said}")
    return result.stdout


def top_level_windows(desktop, tool, check_code=True):
    """The program's top-level windows as Windows sees them (wintool list): one dict each;
    without `check_code`, [] while the program has none."""
    listing = wintool(desktop, tool, "list", "QUOZMAR", check_code=check_code)
    return [{key: value.strip('"') for key, value in re.findall(r'(\w+)=("[^"]*"|\S+)', line)}
            for line in listing.splitlines() if line.startswith("window=")]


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


def taskbar_button_has_the_title_and_the_icon(launcher):
    """The program's taskbar button and Alt+Tab entry read the title from the program file and
    carry the icon MAINICON; the main window keeps "QUOZMAR" and has no button of its own. Under
    Wine the X desktop lists the title's window and skips the main window."""
    tool = launcher.wintool
    for name, title in (("FILLPLAN.EXE", "Fillplan"), ("fill.old.exe", "fill")):
        with VirtualDesktop() as desktop:
            running = launcher.start(desktop, file_name=name)
            window = MainWindow(running)
            listing, _ = check_one_taskbar_button(desktop, tool, title)
            print(f"{name}: wintool list QUOZMAR\n{listing}")
            main_x = x_windows_of(desktop, "QUOZMAR")
            title_x = x_windows_of(desktop, title)
            for x_window, props in {**title_x, **main_x}.items():
                print(f"X window {x_window:#x}:\n{props}")
            check(main_x and all("_NET_WM_STATE_SKIP_TASKBAR" in p for p in main_x.values()),
                  "the X desktop would list the main window")
            check(title_x and not any("_NET_WM_STATE_SKIP_TASKBAR" in p for p in title_x.values()),
                  f"the X desktop lists no window {title!r}")
            check(all(x_icon_is_mainicon(desktop, w) for w in title_x),
                  f"the X window {title!r} does not carry MAINICON")
            print(f"X window {title!r}: its icon is MAINICON's 32-pixel image")
            window.close()
            running.expect_exit(0, "Alt+F4")


def wait_for_main_window(desktop, shown):
    wait_until(lambda: bool(desktop.windows_named("QUOZMAR")) == shown, 20,
               "the main window to be " + ("shown" if shown else "hidden"))


def taskbar_button_minimizes_restores_and_closes(launcher):
    """What the taskbar button does: an error box opens in front of the main window, goes out of
    sight and comes back with it, and gives it back when closed; minimize (the main window goes
    out of sight), restore (it comes back, active, with the button not minimized), activate; the
    main window's own minimize (here the X desktop's) minimizes the button; the close command of
    the button's menu ends the program with exit code 0."""
    tool = launcher.wintool
    with VirtualDesktop() as desktop:
        running = launcher.start(desktop, file_name="FILLPLAN.EXE")
        window = MainWindow(running)
        main_window = window.id
        # The box first, while the main window is maximized as it starts: restored from the
        # taskbar under Wine it comes back smaller, and "Berechnen" may lie out of sight.
        window.replace_text("Edit1", "abc")
        window.click("Button2")
        ErrorBox(window)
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
        box = ErrorBox(window)
        box.answer()
        print("error box: in front of the main window, minimized and restored with it; the "
              "main window is active again after it")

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

        wintool(desktop, tool, "taskbar", "QUOZMAR", "close")
        running.expect_exit(0, "the close command of the taskbar button")


def boxes_named(desktop, title):
    """The visible boxes captioned `title`. The hidden application window, which carries the
    same title, is of no size on Windows; Wine maps it as an X window of 1 x 1 pixels."""
    return desktop.windows_named(title, min_width=2)


def ends_with_the_session_while_minimized(launcher):
    """Minimized to its taskbar button, the main window hidden, the program still ends with the
    session."""
    with VirtualDesktop() as desktop:
        running = launcher.start(desktop)
        MainWindow(running)
        wintool(desktop, launcher.wintool, "taskbar", "QUOZMAR", "minimize")
        wintool(desktop, launcher.wintool, "wait", "QUOZMAR", "minimized")
        wait_for_main_window(desktop, False)
        running.end_session()
        running.expect_exit(0, "the end of the session while minimized", timeout=10)


# The parts of the window that show the texts it is shown with (the German captions): compared,
# as pictures, with those of a start as stored.
CAPTIONED = ("Button1", "RadioButton1", "RadioButton2", "RadioButton3", "CheckBox1")


def captioned_pictures(window):
    picture = window.desktop.screenshot()
    return {control: picture.crop(*window.screen_rect(control)).rows for control in CAPTIONED}


def record_desktop(desktop, tool, title, step):
    """Prints what the taskbar (wintool list) and the X desktop (its client list, the active
    window, and the X windows of the title and of the main window) show at `step`."""
    print(f"--- {step}\nwintool list QUOZMAR:")
    for w in top_level_windows(desktop, tool, False):
        print("  " + " ".join(f"{k}={v}" for k, v in w.items()))
    print("X desktop: " + desktop.xprop("-root", "_NET_CLIENT_LIST") + "; active window: " +
          str(desktop.active_window()))
    for name in (title, "QUOZMAR"):
        for x_window, props in x_windows_of(desktop, name).items():
            mapped = [line.strip() for line in desktop.tool("xwininfo", "-id", str(x_window))
                      .splitlines() if "Map State" in line]
            print(f"  X window {x_window:#x} {name!r} ({', '.join(mapped)}, "
                  f"{desktop.window_width(x_window)} px wide):\n    " +
                  props.replace("\n", "\n    "))


def check_only_the_button(desktop, tool, title):
    """Only the taskbar button shows, minimized; the main window is neither shown nor active,
    on the taskbar's side and on the X desktop's."""
    windows = top_level_windows(desktop, tool)
    listing = "\n".join(" ".join(f"{k}={v}" for k, v in w.items()) for w in windows)
    buttons = taskbar_windows(windows)
    check(len(buttons) == 1 and buttons[0]["text"] == title and buttons[0]["minimized"] == "1",
          f"not one minimized taskbar button {title!r}:\n{listing}")
    main = [w for w in windows if w["text"] == "QUOZMAR"]
    check(len(main) == 1 and main[0]["visible"] == "0" and main[0]["active"] == "0",
          f"the main window is shown or active:\n{listing}")
    check(not any(w["active"] == "1" for w in windows), f"a window of the program is active:\n"
                                                        f"{listing}")
    check(not desktop.windows_named("QUOZMAR"), "the X desktop shows the main window")
    active = desktop.active_window()
    check(active is None or desktop.xdotool("getwindowname", str(active)) not in (title, "QUOZMAR"),
          "the X desktop has made a window of the program active")


def started_minimized_shows_only_the_taskbar_button(launcher):
    """Started as a shortcut set to run minimized starts it, with any of the three minimizing
    show commands, the program shows only its taskbar button, minimized, and takes the focus
    from no one: the main window is neither visible nor active. Restored (by the taskbar's
    restore command, or by activating the title's X window as an X taskbar does), the main
    window comes, active, and its first activation maximizes it (FormActivate), with the texts
    of a start as stored; Alt+F4 and the end of the session end it with exit code 0, as does the
    end of the session while it was never restored. Started maximized, it starts as stored."""
    tool, title = launcher.wintool, "Fillplan"
    with VirtualDesktop() as desktop:
        running = launcher.start(desktop, file_name="FILLPLAN.EXE", show="maximized")
        window = MainWindow(running)
        check_one_taskbar_button(desktop, tool, title)
        stored = captioned_pictures(window)
        window.close()
        running.expect_exit(0, "Alt+F4 after a start asked to be maximized")
    print("started maximized: as stored, maximized")

    # The show command, how the button is restored (None: never), how the program is ended.
    for show, restore, end in (("minnoactive", "the taskbar", "Alt+F4"),
                               ("minimized", "the title's X window", "the end of the session"),
                               ("minimize", None, "the end of the session")):
        with VirtualDesktop() as desktop:
            running = launcher.start(desktop, file_name="FILLPLAN.EXE", show=show)
            wait_until(lambda: taskbar_windows(top_level_windows(desktop, tool, False)), 90,
                       "the taskbar button")
            wintool(desktop, tool, "wait", "QUOZMAR", "minimized")
            # Time for a window that would come after all.
            time.sleep(2)
            record_desktop(desktop, tool, title, f"started with {show}")
            check_only_the_button(desktop, tool, title)
            if restore is None:
                running.end_session()
                running.expect_exit(0, f"{end}, never restored", timeout=10)
                print(f"{show}: only the taskbar button; {end} ends it with exit code 0")
                continue
            if restore == "the taskbar":
                wintool(desktop, tool, "taskbar", "QUOZMAR", "restore")
            else:
                app_x = [w for w in x_windows_of(desktop, title) if desktop.window_width(w) == 1]
                check(len(app_x) == 1, "no X window of the title")
                desktop.xdotool("windowactivate", str(app_x[0]))
            main_window = desktop.wait_for_window("QUOZMAR", timeout=20)
            wait_until(lambda: desktop.active_window() == main_window, 20,
                       "the main window to be active after the restore")
            window = MainWindow(running)
            record_desktop(desktop, tool, title, f"{show}, restored by {restore}")
            main = [w for w in top_level_windows(desktop, tool) if w["text"] == "QUOZMAR"]
            check(main and main[0]["maximized"] == "1" and main[0]["visible"] == "1",
                  f"the main window is not shown maximized: {main}")
            check(captioned_pictures(window) == stored,
                  "the main window does not show the texts of a start as stored")
            check_one_taskbar_button(desktop, tool, title)
            if end == "Alt+F4":
                window.close()
                running.expect_exit(0, end)
            else:
                running.end_session()
                running.expect_exit(0, end, timeout=10)
            print(f"{show}: only the taskbar button; restored by {restore}: shown, active, "
                  f"maximized, the texts as stored; {end} ends it with exit code 0")


if __name__ == "__main__":
    run([imports_only_system_libraries, carries_icon_version_and_manifest,
         failed_start_shows_the_error_box, taskbar_button_has_the_title_and_the_icon,
         taskbar_button_minimizes_restores_and_closes, ends_with_the_session_while_minimized,
         started_minimized_shows_only_the_taskbar_button],
        __doc__)
