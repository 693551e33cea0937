#include "platform/engine/QuitSignals.h"

#include <signal.h>

#include <initializer_list>

namespace platform {

namespace {

volatile sig_atomic_t pendingSignal = 0;

void NoteQuitSignal(int signal) {
    if (pendingSignal == 0) pendingSignal = signal;
}

}  // namespace

void QuitSignals::Install() {
    struct sigaction action {};
    action.sa_handler = NoteQuitSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and writes of the save go on rather than fail.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

int QuitSignals::Pending() {
    return pendingSignal;
}

}  // namespace platform
