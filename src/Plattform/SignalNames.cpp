/*
 * Names a signal "SIG" plus its abbreviation, else by its number.
 */
#include "Plattform/SignalNames.h"

#include <cstring>

std::string signalName(int signal) {
    const char* name = ::sigabbrev_np(signal);
    return name ? "SIG" + std::string(name) : "signal " + std::to_string(signal);
}
