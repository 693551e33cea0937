#pragma once

#include <sys/wait.h>
#include <cstdio>
#include <string>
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

}  // namespace test_support
