#pragma once

namespace platform {

// SIGTERM, SIGINT and SIGHUP as the phone's "the game is sent away": the handler only notes the signal, and the
// frame loop quits the game (loss of focus, save, quit) at its next turn.
class QuitSignals {
public:
    static void Install();
    // The first quit signal received since Install, or 0.
    static int Pending();
};

}  // namespace platform
