#pragma once
// A signal as messages name it: "SIGTERM"; "signal 40" where it has no name.
#include <string>

std::string signalName(int signal);
