#pragma once
// A child process that a system call failed tells its parent the call's
// errno in its exit status, so that the parent can give the system's
// reason: statuses from 128 up carry one, those below are the child's own
// (127 is an exec that failed). An errno above 127, which no call the
// children make gives, is carried as 0: the reason unknown.
#include <optional>

namespace errnoexit {

inline constexpr int first = 128;

constexpr int statusCarrying(int error) { return first + (error > 0 && error <= 255 - first ? error : 0); }

// The errno a status carries; none when it carries none. 0: the reason is
// unknown.
constexpr std::optional<int> carried(int status) {
    if (status < first || status > 255) return std::nullopt;
    return status - first;
}

}  // namespace errnoexit
