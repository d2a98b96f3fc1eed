// startup-probe: starts a program on the X display and measures how long it takes from exec
// until its first top-level window is mapped, and its peak resident memory once it has settled.
//
//   startup-probe [--settle-ms N] program [argument ...]
//
// Prints one line "startup_ms=<ms> peak_rss_kb=<kB>" and ends the program with SIGTERM. The
// window is recognised by its _NET_WM_PID, so a window manager that reparents it is no problem.
// Exit code 0 on success, 1 when the program's window does not appear within 30 s.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

long windowPid(Display* display, Window window, Atom netWmPid) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data != nullptr) {
    if (type == XA_CARDINAL && format == 32 && count == 1)
      pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
  }
  return pid;
}

// Windows can vanish between the event and the query; that is no error here.
int ignoreErrors(Display*, XErrorEvent*) {
  return 0;
}

long peakResidentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

bool waitForEvent(Display* display, Clock::time_point deadline) {
  while (XPending(display) == 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left));
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  int first = 1;
  long settleMs = 1500;
  if (argc > 2 && std::strcmp(argv[1], "--settle-ms") == 0) {
    settleMs = std::strtol(argv[2], nullptr, 10);
    first = 3;
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: %s [--settle-ms N] program [argument ...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "startup-probe: cannot open the X display\n");
    return 2;
  }
  XSetErrorHandler(ignoreErrors);
  const Window root = DefaultRootWindow(display);
  const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
  // Every new top-level window is reported; its own map is then reported to us as well.
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[first], argv + first);
    std::perror("startup-probe: exec");
    _exit(127);
  }

  const Clock::time_point deadline = start + std::chrono::seconds(30);
  Clock::time_point mapped{};
  bool found = false;
  while (!found && waitForEvent(display, deadline)) {
    XEvent event;
    XNextEvent(display, &event);
    Window window = None;
    if (event.type == CreateNotify) {
      window = event.xcreatewindow.window;
      XSelectInput(display, window, StructureNotifyMask);
      // Mapped before we listened: it counts from now, which is late by the round trip only.
      XWindowAttributes attributes;
      if (XGetWindowAttributes(display, window, &attributes) == 0 ||
          attributes.map_state == IsUnmapped)
        continue;
    } else if (event.type == MapNotify) {
      window = event.xmap.window;
    } else {
      continue;
    }
    if (windowPid(display, window, netWmPid) == pid) {
      mapped = Clock::now();
      found = true;
    }
  }
  if (!found) {
    std::fprintf(stderr, "startup-probe: no window of %s within 30 s\n", argv[first]);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 1;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
  const long peak = peakResidentKilobytes(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  std::printf("startup_ms=%.3f peak_rss_kb=%ld\n",
              std::chrono::duration<double, std::milli>(mapped - start).count(), peak);
  return 0;
}
