// Starts a program and prints the milliseconds from its start until the first
// of its windows is viewable on the X display (mapped, and inside a mapped
// frame when a window manager reparents it), and the milliseconds of CPU time
// its threads (those that ended too) had used by then, which a busy machine
// disturbs far less; then kills the program and waits for its end, so the next
// start has the machine to itself.
//
//   first_window <program> [arguments...]
//
// A window counts as the program's when its _NET_WM_PID names the process.
// The tool learns of new windows from the display's events and looks at the
// windows it knows every millisecond as well, so a map that happened before
// the tool heard of the window is not missed.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <set>

namespace {

bool belongsTo(Display* display, Window window, Atom pidAtom, pid_t pid)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                                         &remaining, &data) == Success;
    const bool ours = read && data && format == 32 && count == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid);
    if (data)
        XFree(data);
    return ours;
}

bool viewable(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

int ignoreErrors(Display*, XErrorEvent*)
{
    // A window may be destroyed between hearing of it and looking at it.
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_window <program> [arguments...]\n");
        return 2;
    }
    // A busy server may turn a connection away for a moment.
    Display* display = nullptr;
    for (int attempt = 0; attempt < 50 && !display; ++attempt) {
        display = XOpenDisplay(nullptr);
        if (!display)
            usleep(20'000);
    }
    if (!display) {
        std::fprintf(stderr, "first_window: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The program's own output would mix with the figure.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    std::set<Window> windows;
    pollfd connection{.fd = ConnectionNumber(display), .events = POLLIN, .revents = 0};
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                windows.insert(event.xcreatewindow.window);
                XSelectInput(display, event.xcreatewindow.window, StructureNotifyMask);
            }
        }
        for (const Window window : windows) {
            if (viewable(display, window) && belongsTo(display, window, pidAtom, pid)) {
                const auto shown = std::chrono::steady_clock::now();
                // The CPU time of all its threads, those that ended too.
                timespec cpu{};
                clockid_t processClock{};
                if (clock_getcpuclockid(pid, &processClock) != 0 || clock_gettime(processClock, &cpu) != 0)
                    cpu = {};
                kill(pid, SIGKILL);
                waitpid(pid, nullptr, 0);
                std::printf("%lld %lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(shown - start).count()),
                            static_cast<long long>(cpu.tv_sec) * 1000 + cpu.tv_nsec / 1'000'000);
                return 0;
            }
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "first_window: %s ended before it showed a window\n", argv[1]);
            return 1;
        }
        poll(&connection, 1, 1);
    }
}
