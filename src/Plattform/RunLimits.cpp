#include "Plattform/RunLimits.h"

#include <sys/resource.h>

#include <algorithm>

namespace {

int resourceOf(RunLimit limit) {
    switch (limit) {
        case RunLimit::fileSize: return RLIMIT_FSIZE;
        case RunLimit::processorTime: return RLIMIT_CPU;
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

std::string runLimitPhrase(RunLimit limit, uint64_t value) {
    switch (limit) {
        case RunLimit::fileSize:
            return "this run's file size limit of " + std::to_string(value) + " bytes (ulimit -f)";
        case RunLimit::processorTime:
            return "this run's processor time limit of " + std::to_string(value) +
                   (value == 1 ? " second" : " seconds") + " (ulimit -t)";
        case RunLimit::addressSpace: break;
    }
    return "this run's address space limit of " + std::to_string(value >> 20) + " MiB (ulimit -v)";
}

std::string outOfMemoryMessage() {
    const uint64_t space = softRunLimit(RunLimit::addressSpace);
    if (space == UINT64_MAX) return "Out of memory.";
    return "Out of memory under " + runLimitPhrase(RunLimit::addressSpace, space) + ".";
}
