#include "Plattform/RunLimits.h"

#include <sys/resource.h>
#include <sys/time.h>

#include <algorithm>
#include <csignal>

namespace {

int resourceOf(RunLimit limit) {
    switch (limit) {
        case RunLimit::fileSize: return RLIMIT_FSIZE;
        case RunLimit::processorTime: return RLIMIT_CPU;
        case RunLimit::processes: return RLIMIT_NPROC;
        case RunLimit::addressSpace: break;
    }
    return RLIMIT_AS;
}

uint64_t asNumber(rlim_t value) { return value == RLIM_INFINITY ? UINT64_MAX : uint64_t(value); }

}  // namespace

uint64_t hardRunLimit(RunLimit limit) {
    rlimit now{};
    return getrlimit(resourceOf(limit), &now) == 0 ? asNumber(now.rlim_max) : UINT64_MAX;
}

uint64_t softRunLimit(RunLimit limit) {
    rlimit now{};
    return getrlimit(resourceOf(limit), &now) == 0 ? asNumber(now.rlim_cur) : UINT64_MAX;
}

void setRunLimitAtMost(RunLimit limit, uint64_t soft, uint64_t hard) {
    rlimit now{};
    if (getrlimit(resourceOf(limit), &now) != 0) return;
    const rlimit set{rlim_t(std::min<uint64_t>(soft, now.rlim_max)), rlim_t(std::min<uint64_t>(hard, now.rlim_max))};
    setrlimit(resourceOf(limit), &set);
}

namespace {

// How long before an equal hard limit its timer ends a process: more than
// the kernel's count of processor time, kept in ticks (4 ms at 250 Hz),
// moves between two of its looks at the limits. Measured on a busy
// machine: a timer 4 ms before let a third of the processes pass it
// unseen, 10 ms one in 40, 20 ms and more none in hundreds.
constexpr suseconds_t timerLeadMicroseconds = 100'000;

}  // namespace

// The kernel ends a process at its soft processor limit with SIGXCPU and at
// its hard one with SIGKILL, the hard checked first: where the two are
// equal (a caller's hard limit at or below the one asked for) SIGKILL comes
// alone, as from outside. The time wait4 reports (the scheduler's exact
// count) then falls short of the limit (the kernel's count in ticks) by
// 20 ms on a quiet machine and more on a busy one, so no count tells the
// two apart. A timer on the kernel's own count (ITIMER_PROF, which an exec
// keeps and a fork drops) ends such a process first, with SIGPROF.
void holdProcessorTime(uint64_t seconds) {
    setRunLimitAtMost(RunLimit::processorTime, seconds, seconds == UINT64_MAX ? seconds : seconds + 1);
    rlimit now{};
    if (getrlimit(RLIMIT_CPU, &now) == 0 && now.rlim_cur != RLIM_INFINITY && now.rlim_cur == now.rlim_max) {
        // A soft limit of 0 holds as 1 second.
        const int64_t microseconds =
            std::max<int64_t>(int64_t(std::max<rlim_t>(now.rlim_cur, 1)) * 1'000'000 - timerLeadMicroseconds,
                              timerLeadMicroseconds);
        itimerval timer{};
        timer.it_value = {time_t(microseconds / 1'000'000), suseconds_t(microseconds % 1'000'000)};
        setitimer(ITIMER_PROF, &timer, nullptr);
    }
    endedBy({SIGXCPU, SIGPROF});
}

bool endedAtProcessorLimit(int signal) { return signal == SIGXCPU || signal == SIGPROF; }

void endedBy(std::initializer_list<int> signals) {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : signals) {
        sigaction(signal, &byDefault, nullptr);
        sigaddset(&ending, signal);
    }
    sigprocmask(SIG_UNBLOCK, &ending, nullptr);
}

std::string runLimitPhrase(RunLimit limit, uint64_t value) {
    switch (limit) {
        case RunLimit::fileSize:
            return "this run's file size limit of " + std::to_string(value) + " bytes (ulimit -f)";
        case RunLimit::processorTime:
            return "this run's processor time limit of " + std::to_string(value) +
                   (value == 1 ? " second" : " seconds") + " (ulimit -t)";
        case RunLimit::processes:
            return "this run's limit of " + std::to_string(value) + (value == 1 ? " process" : " processes") +
                   " (ulimit -u)";
        case RunLimit::addressSpace: break;
    }
    return "this run's address space limit of " + std::to_string(value >> 20) + " MiB (ulimit -v)";
}

std::string outOfMemoryMessage() {
    const uint64_t space = softRunLimit(RunLimit::addressSpace);
    if (space == UINT64_MAX) return "Out of memory.";
    return "Out of memory under " + runLimitPhrase(RunLimit::addressSpace, space) + ".";
}
