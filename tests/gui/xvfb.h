#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zandrel::test {

// Starts Xvfb on a display it picks itself and returns its pid, or -1; `display` is then its name.
inline pid_t startXvfb(std::string& display, const char* screen = "640x480x24") {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // Xvfb writes the number and then a line end: closing the pipe before the line end has come
    // makes that second write fail, and Xvfb stops.
    std::string number;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return -1;
    display = ":" + number;
    return pid;
}

// Runs `body(display)` with Qt's X11 platform on a private Xvfb, which is stopped afterwards.
// 1 when Xvfb does not start.
template <typename Body>
int runOnPrivateXvfb(Body&& body, const char* screen = "640x480x24") {
    std::string display;
    const pid_t xvfb = startXvfb(display, screen);
    if (xvfb < 0) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const int code = body(display);
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    return code;
}

}  // namespace zandrel::test
