#pragma once
// The limits on its resources this run was started with (ulimit, a
// service's settings), named as the tool's messages name them: what a
// failure under such a limit is told by, where the failure is the limit's
// and not the work's.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

enum class RunLimit {
    fileSize,       // RLIMIT_FSIZE, ulimit -f
    processorTime,  // RLIMIT_CPU, ulimit -t
    addressSpace,   // RLIMIT_AS, ulimit -v
    processes,      // RLIMIT_NPROC, ulimit -u: the user's, which binds no privileged process
};

// The hard limit (the most a child may be given) or the soft one (what
// holds this process now); UINT64_MAX where there is none.
uint64_t hardRunLimit(RunLimit limit);
uint64_t softRunLimit(RunLimit limit);

// Sets `limit` to `soft` and `hard`, or to the hard limit this process has
// where that is lower: a hard limit cannot be raised. System calls only, so
// it may be called between fork and exec.
void setRunLimitAtMost(RunLimit limit, uint64_t soft, uint64_t hard);

// Holds this process to `seconds` of its own processor time, or to its
// hard limit where that is lower, so that the limit ends it by a signal
// of its own (endedAtProcessorLimit), and a SIGKILL comes only from
// outside (the out-of-memory killer, a user). System calls only, so it may
// be called between fork and exec; a process forked from one held so is
// held again.
void holdProcessorTime(uint64_t seconds);

// Whether a process held so was ended by its limit: by `signal`.
bool endedAtProcessorLimit(int signal);

// Sets `signals` to their defaults and unblocks them, whatever the caller
// did with them (ignored or blocked, either survives fork and exec), so
// that the limits that send them end this process. System calls only.
void endedBy(std::initializer_list<int> signals);

// The limit at `value` as a phrase: "this run's file size limit of
// 8192000 bytes (ulimit -f)".
std::string runLimitPhrase(RunLimit limit, uint64_t value);

// What a run that ran out of memory says: "Out of memory under this run's
// address space limit is 97 MiB (ulimit -v)." where it has one, the cause
// then most often.
std::string outOfMemoryMessage();
