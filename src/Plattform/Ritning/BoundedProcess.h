#pragma once
// Work on bytes we did not make (a PDF a user put in a document) done in a
// child process held to memory and time limits: whatever the bytes ask of
// the library that reads them, the child fails alone and this process
// goes on with the answer "none". The child runs a function of this
// program, or another program started in it.
#include "Plattform/Bytes.h"
#include "Plattform/RunLimits.h"
#include "Plattform/Ritning/SharedBytes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace boundedprocess {

struct Limits {
    // Memory the child may take beyond what it shares with this process.
    uint64_t memory = 0;
    // Processor time, the child's own, never the clock's: other processes
    // on the machine take none of it. A virtual machine's host that takes
    // the processor away is another matter: that time counts as the
    // child's own, and a busy host may refuse work a quiet one allows.
    int seconds = 0;
    // The longest answer accepted.
    size_t answer = 0;
};

// The wall clock guards only against a child that sleeps or hangs: one
// that has not ended (answered, for `run`) this many times its processor
// time after it started is killed then.
inline constexpr int wallGuardShare = 10;
inline int wallGuardSeconds(const Limits& limits) { return wallGuardShare * limits.seconds; }

// What a child wrote: its last `trailer` bytes apart (run's argument), the
// rest in a memory file sealed once the child has ended.
struct Answer {
    std::shared_ptr<const SharedBytes> body;
    std::string trailer;
};

// The limit this run was started with on what `limits` hold as well (its
// file size limit on the answer, its address space on the memory), where
// it holds a child tighter than `limits` would: runLimitPhrase's phrase.
// None where `limits` bind first: then what the child passed is its own.
std::optional<std::string> callersLimit(RunLimit limit, const Limits& limits);

// Why a child gave no answer: the work it was given, or the road to it.
struct Failure {
    enum class Why {
        notRun,         // it could not be started, write its answer, or have it taken: `cause` says why
        answerTooLong,  // it wrote more than the answer limit
        outOfTime,      // its processor limit ended it (endedAtProcessorLimit)
        outOfMemory,    // an allocation failed
        late,           // it had not ended when the wall guard passed
        killed,         // SIGKILL from outside (the out-of-memory killer, a user)
        signalled,      // another signal ended it: `signal`
        failed,         // the work threw, or its answer is not whole
    };
    Why why = Why::failed;
    // What could not be done and the system's reason, for notRun: "a
    // memory file cannot be made (Operation not permitted)".
    std::string cause;
    int signal = 0;
};

// What a system call that failed tells, for a message: what could not be
// done and the call's errno, "a process cannot be made (Resource
// temporarily unavailable)", and the limit this run was started with that
// explains it, where one does (memory under ulimit -v, processes under
// ulimit -u).
std::string failedCall(const std::string& what, int error);

// The caller's limit a child held to `limits` ran into, where the failure
// is one of time, memory or the answer's length and that limit was
// tighter than its own (callersLimit).
std::optional<std::string> callersLimit(const Failure& failure, const Limits& limits);

using Outcome = std::variant<Answer, Failure>;

// What `work` writes into the sink it is given, computed in a child
// process. The child writes straight into a memory file, which can grow no
// longer than the answer limit, and this process maps it once the child
// has ended: an answer of any size is copied nowhere on its way back. A
// failure when the child throws, is ended by a signal, passes a limit,
// leaves fewer than `trailer` bytes, cannot write its answer, or cannot be
// started.
// `meanwhile` is given the memory file the child writes into, once the
// child is started, and runs while it works.
Outcome run(const std::function<void(ByteSink&)>& work, const Limits& limits, size_t trailer = 0,
            const std::function<void(int answer)>& meanwhile = {});

// How a program run in a child ended.
struct Ending {
    enum class How {
        exited,      // with `code` as its status
        signalled,   // by signal `code` (endedAtProcessorLimit: its processor time ran out)
        late,        // killed when the wall guard (wallGuardSeconds) passed
        notStarted,  // no child could be made: `cause` says why
    };
    How how = How::notStarted;
    int code = 0;
    std::string cause;
};

// Runs `program` (a path) with `arguments` in a child held to `limits`
// (the answer limit aside), with `input` as its standard input and its
// output thrown away. A program that cannot be executed exits with status
// 127. Between the fork and the exec the child makes system calls alone,
// so it is sound whatever the threads of this process hold. Its processor
// limit ends it by a signal of its own (holdProcessorTime) whatever this
// process does with that signal.
// It runs in a process group of its own, killed whole once the program
// has ended or the wall guard passes: nothing it starts outlives it. It is
// told the memory it may take and keeps to it itself (the judge counts what
// its renderers allocate); its address space is held only as a backstop,
// to four times allowedMemory beyond what this process maps.
Ending runProgram(const std::string& program, const std::vector<std::string>& arguments, std::string_view input,
                  const Limits& limits);
// The same for the program in the open file `program` (checked from that
// file, so that what runs is what was checked), named `name` to itself.
Ending runProgram(int program, const std::string& name, const std::vector<std::string>& arguments,
                  std::string_view input, const Limits& limits);
// The same with `input` as it is shared: its sealed memory file, where it
// has one, is the program's standard input, read from its start.
Ending runProgram(int program, const std::string& name, const std::vector<std::string>& arguments,
                  const SharedBytes& input, const Limits& limits);

// A program started as runProgram starts it, waited for only when its
// ending is asked: this process goes on meanwhile. Its wall guard counts
// from the start.
class StartedProgram {
public:
    struct State;
    // One that never started, and why.
    explicit StartedProgram(std::string cause);
    explicit StartedProgram(std::unique_ptr<State> state);
    // One never waited for is killed then, its group with it.
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // How it ended, as runProgram tells: asked once.
    Ending ending();

private:
    std::unique_ptr<State> state_;
    std::string cause_;
};
std::unique_ptr<StartedProgram> startProgram(int program, const std::string& name,
                                             const std::vector<std::string>& arguments, const SharedBytes& input,
                                             const Limits& limits);
// The same with the open file `input` as its standard input, read from its
// start, and `fourth` as its descriptor 3.
std::unique_ptr<StartedProgram> startProgram(int program, const std::string& name,
                                             const std::vector<std::string>& arguments, int input, int fourth,
                                             const Limits& limits);

// The memory the child is allowed beyond what it maps as it starts:
// `limits.memory`, more in a sanitizer build, whose allocator keeps freed
// memory aside for a while and maps shadow memory beside it.
uint64_t allowedMemory(const Limits& limits);
// The processor time the child is allowed: `limits.seconds`, twice that in
// a sanitizer build, whose children run at about half speed.
int allowedSeconds(const Limits& limits);

// How many children this process has started: a test counts by it how
// often a file was read.
uint64_t childrenStarted();
// The processor time those children took, with that of the children they
// waited for (a judge's renderers), once each has ended: a test holds it
// against their limit.
double childrenProcessorSeconds();

// Runs the work in this process from now on, without limits (or in
// children again, given false): for fuzz targets, whose fuzzer sees only
// the code run in its own process and holds it to limits of its own, and
// for tests of what is laid out around artwork, not of its reading.
// Programs are not run then.
void runInThisProcess(bool inThisProcess = true);
bool runsInThisProcess();

}  // namespace boundedprocess
