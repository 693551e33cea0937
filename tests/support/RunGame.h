#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace test_support {

struct GameRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// Runs the built game binary with `args` and waits for it.
inline GameRun RunGame(const std::string& args) {
    GameRun run;
    std::string cmd = std::string(test_support::GameBinary()) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    char buf[512];
    while (fgets(buf, sizeof buf, p))
        run.output += buf;
    int status = pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The built game binary running in the background, so a test can watch its output and signal it.
class GameProcess {
public:
    // `args` are separated by spaces.
    explicit GameProcess(const std::string& args) {
        std::vector<std::string> words{GameBinary()};
        std::istringstream in(args);
        for (std::string word; in >> word;)
            words.push_back(word);
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(fds[1], 1);
            ::dup2(fds[1], 2);
            ::close(fds[0]);
            ::close(fds[1]);
            std::vector<char*> argv;
            for (auto& w : words)
                argv.push_back(w.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out = fds[0];
    }
    ~GameProcess() {
        if (pid > 0 && !finished) {
            ::kill(pid, SIGKILL);
            Finish();
        }
        if (out >= 0) ::close(out);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // Reads the output until it holds `text` (true) or the process ends or `seconds` pass (false).
    bool WaitFor(const std::string& text, double seconds = 120) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (output.find(text) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return false;
        }
        return true;
    }
    void Signal(int signal) { ::kill(pid, signal); }
    // Waits for the end; the exit status, or -1 when a signal ended it.
    int Finish() {
        while (ReadSome(-1)) {
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        finished = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& Output() const { return output; }

private:
    // False at the end of the output or on time-out.
    bool ReadSome(int timeoutMs) {
        pollfd p{out, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        char buf[4096];
        const ssize_t n = ::read(out, buf, sizeof buf);
        if (n <= 0) return false;
        output.append(buf, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid = -1;
    int out = -1;
    bool finished = false;
    std::string output;
};

}  // namespace test_support
