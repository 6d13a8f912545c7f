#include "Plattform/Ritning/BoundedProcess.h"

#include "Plattform/AddressSpace.h"
#include "Plattform/ErrnoExitStatus.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> inThisProcess{false};
std::atomic<uint64_t> started{0};
std::atomic<uint64_t> childMicroseconds{0};

// AddressSanitizer keeps freed memory aside for a while and maps shadow
// memory beside it: the same work takes several times the address space,
// and about twice the processor time (a judge of ordinary artwork 1.7 to
// 2.6 s against 0.3 to 1.6 s).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitized = true;
#elif defined(__has_feature)
constexpr bool sanitized = __has_feature(address_sanitizer);
#else
constexpr bool sanitized = false;
#endif
constexpr uint64_t sanitizerShare = sanitized ? 4 : 1;
constexpr int sanitizerTimeShare = sanitized ? 2 : 1;

// Reaps `pid` as waitpid does, adding the processor time it and the
// children it waited for took to childMicroseconds.
pid_t reaped(pid_t pid, int& status, int options) {
    rusage usage{};
    const pid_t waited = wait4(pid, &status, options, &usage);
    if (waited == pid) {
        const auto microseconds = [](const timeval& t) { return uint64_t(t.tv_sec) * 1'000'000 + uint64_t(t.tv_usec); };
        childMicroseconds += microseconds(usage.ru_utime) + microseconds(usage.ru_stime);
    }
    return waited;
}

bool writeAll(int fd, std::string_view bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += size_t(n);
    }
    return true;
}

// `fd` moved above the standard three where it is among them (this
// process was started with one closed, and a child points them elsewhere),
// the original closed; -1 with errno when it cannot be. System calls only.
int aboveTheStandardThree(int fd) {
    if (fd < 0 || fd > STDERR_FILENO) return fd;
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int error = errno;
    close(fd);
    errno = error;
    return moved;
}

// A program run in a child keeps to its memory itself; its address space
// is held to this many times that, against what escapes its count.
constexpr uint64_t backstopShare = 4;

// Sets the child's limits: no core file, its processor time, and its
// address space `space` bytes. Its processor limit ends it by a signal of
// its own, and its file size limit with SIGXFSZ, whatever this process
// does with those signals (ignored or blocked, either survives fork and
// exec). System calls only.
void held(const boundedprocess::Limits& limits, uint64_t space) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    holdProcessorTime(uint64_t(boundedprocess::allowedSeconds(limits)));
    setRunLimitAtMost(RunLimit::addressSpace, space, space);
    endedBy({SIGXFSZ});
}

// What a child of `run` exits with when an allocation failed, and when it
// failed otherwise; one that could not write its answer exits with the
// errno of that write (ErrnoExitStatus.h). A sanitizer's allocator ends
// the process with status 1 when an allocation fails, so that is no
// failure of its own.
constexpr int outOfMemoryStatus = 2, failedStatus = 3;
constexpr int sanitizersOutOfMemory = sanitized ? 1 : outOfMemoryStatus;

// When the wall guard of a child started now passes.
Clock::time_point wallGuard(const boundedprocess::Limits& limits) {
    return Clock::now() + std::chrono::seconds(boundedprocess::wallGuardSeconds(limits));
}

// What the child writes, gathered into pieces of this size before each
// goes into the answer file: the work writes a few bytes at a time.
constexpr size_t answerPiece = size_t(1) << 16;

// The answer file, written by the child. A write that failed is kept:
// the work may catch what it throws and go on, and an answer with a piece
// missing is no answer.
class AnswerFile : public ByteSink {
public:
    explicit AnswerFile(int fd) : fd_(fd) {}
    void write(std::span<const uint8_t> bytes) override {
        if (error_ == 0 && !writeAll(fd_, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}))
            error_ = errno != 0 ? errno : EIO;
        if (error_ != 0) throw std::runtime_error("the answer cannot be written");
    }
    // The errno of the write that failed; 0 while none has.
    int error() const { return error_; }

private:
    int fd_;
    int error_ = 0;
};

// The work's small writes gathered, its large ones passed on.
class Gathered : public ByteSink {
public:
    explicit Gathered(ByteSink& next) : writer_(next, answerPiece) {}
    void write(std::span<const uint8_t> bytes) override { writer_.append(bytes); }
    void flush() { writer_.flush(); }

private:
    ByteWriter writer_;
};

// In the child: limits set, the work done, its answer written into the
// file `answer`; never returns. The file can grow no larger than the
// answer limit (a write past it ends the child with SIGXFSZ). Nothing of
// this process's exit (static destructors, buffered output, files it
// would remove) runs twice.
[[noreturn]] void child(int answer, pid_t parent, uint64_t mapped, const std::function<void(ByteSink&)>& work,
                        const boundedprocess::Limits& limits) {
    // The child never outlives this process: it is killed when the thread
    // that started it ends, and ends at once when this process ended
    // before it could ask for that.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(failedStatus);
    if ((answer = aboveTheStandardThree(answer)) < 0) _exit(failedStatus);
    // The library may report on standard error, and a failed child must
    // not print; no core file either.
    const int nowhere = open("/dev/null", O_RDWR);
    if (nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        dup2(nowhere, STDERR_FILENO);
    }
    held(limits, mapped + boundedprocess::allowedMemory(limits));
    setRunLimitAtMost(RunLimit::fileSize, limits.answer, limits.answer);
    AnswerFile file(answer);
    int status = 0;
    try {
        Gathered gathered(file);
        work(gathered);
        gathered.flush();
    } catch (const std::bad_alloc&) {
        status = outOfMemoryStatus;
    } catch (...) {
        status = failedStatus;
    }
    _exit(file.error() != 0 ? errnoexit::statusCarrying(file.error()) : status);
}

// A child's end, learnt as it comes through a descriptor of the process
// (pidfd) where the system gives one; elsewhere by looking again in steps
// from a tenth of a millisecond (a child that answered is about to exit)
// up to ten. Steps of up to ten milliseconds made every child's answer
// wait five on average, the invoice's background twice.
class EndAwaited {
public:
    explicit EndAwaited(pid_t pid) : fd_(int(syscall(SYS_pidfd_open, pid, 0))) {}
    ~EndAwaited() {
        if (fd_ >= 0) close(fd_);
    }
    EndAwaited(const EndAwaited&) = delete;
    EndAwaited& operator=(const EndAwaited&) = delete;

    // Until the child ends, or `deadline`; may return early.
    void until(Clock::time_point deadline) {
        const Clock::duration left = deadline - Clock::now();
        if (fd_ < 0) {
            std::this_thread::sleep_for(std::min<Clock::duration>(step_, left));
            step_ = std::min(step_ * 2, std::chrono::microseconds(10'000));
            return;
        }
        pollfd end{fd_, POLLIN, 0};
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(left).count();
        poll(&end, 1, int(std::clamp<int64_t>(milliseconds, 0, INT_MAX)));
    }

private:
    int fd_;
    std::chrono::microseconds step_{100};
};

// How a child of `run` ended.
struct Waited {
    enum class How {
        ended,   // with `status`
        late,    // killed at the wall guard
        unseen,  // reaped by someone else
    };
    How how = How::unseen;
    int status = 0;
};

// How the child ended, waited for until the wall guard, when one that has
// not ended (that stops or sleeps instead of exiting) is killed.
Waited waitedFor(pid_t pid, Clock::time_point deadline) {
    EndAwaited end(pid);
    for (;;) {
        Waited waited{Waited::How::ended};
        const pid_t pidWaited = reaped(pid, waited.status, WNOHANG);
        if (pidWaited == pid) return waited;
        // Reaped by someone else (a handler of SIGCHLD): how it ended is
        // not known, and its id may already be another process's.
        if (pidWaited < 0 && errno != EINTR) return {};
        if (Clock::now() >= deadline) break;
        end.until(deadline);
    }
    // Not yet ended, so the id is still its own; a stopped process is
    // killed too.
    kill(pid, SIGKILL);
    int status = 0;
    while (reaped(pid, status, 0) < 0 && errno == EINTR) {
    }
    return {Waited::How::late};
}

// Why a child of `run` that did not exit with status 0 gave no answer.
boundedprocess::Failure failureOf(const Waited& waited) {
    using Why = boundedprocess::Failure::Why;
    if (waited.how == Waited::How::late) return {.why = Why::late};
    if (waited.how == Waited::How::unseen)
        return {.why = Why::notRun, .cause = "how it ended cannot be learnt (something else waited for it)"};
    const int status = waited.status;
    if (WIFEXITED(status)) {
        const int code = WEXITSTATUS(status);
        if (const std::optional<int> error = errnoexit::carried(code))
            return {.why = Why::notRun, .cause = boundedprocess::failedCall("its answer cannot be written", *error)};
        return {.why = code == outOfMemoryStatus || code == sanitizersOutOfMemory ? Why::outOfMemory : Why::failed};
    }
    const int signal = WTERMSIG(status);
    if (endedAtProcessorLimit(signal)) return {.why = Why::outOfTime};
    switch (signal) {
        case SIGXFSZ: return {.why = Why::answerTooLong};
        // Its limits end it by signals of their own: this one came from
        // outside (the out-of-memory killer, a user).
        case SIGKILL: return {.why = Why::killed};
        // The C++ runtime aborts on an allocation that fails where nothing
        // may throw.
        case SIGABRT: return {.why = Why::outOfMemory};
        default: return {.why = Why::signalled, .signal = signal};
    }
}

// How a program that leads its own process group ended, waited for until
// the wall guard as waitedFor waits. Once it has ended, and before it is
// reaped (its id, the group's, stays its own until then), whatever is left
// of its group is killed; at the guard the group is killed whole, the
// program with it. None when it was killed so, or reaped by someone else.
std::optional<boundedprocess::Ending> groupWaitedFor(pid_t pid, Clock::time_point deadline) {
    using How = boundedprocess::Ending::How;
    EndAwaited end(pid);
    bool ended = false;
    for (;;) {
        siginfo_t info{};
        const int waited = waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT);
        if (waited == 0 && info.si_pid == pid) {
            ended = true;
            break;
        }
        if (waited < 0 && errno != EINTR) return std::nullopt;
        if (Clock::now() >= deadline) break;
        end.until(deadline);
    }
    kill(-pid, SIGKILL);
    // Killed by its id too, in case it has not yet made its group.
    if (!ended) kill(pid, SIGKILL);
    int status = 0;
    while (reaped(pid, status, 0) < 0)
        if (errno != EINTR) return std::nullopt;
    if (!ended) return std::nullopt;
    if (WIFEXITED(status)) return boundedprocess::Ending{How::exited, WEXITSTATUS(status)};
    return boundedprocess::Ending{How::signalled, WTERMSIG(status)};
}

// A program started with SIGCHLD ignored (the setting survives exec), or
// that asked for its children not to be kept once they end
// (SA_NOCLDWAIT), has them reaped unseen, and how one ended is never
// known: while any child runs, that is undone. The children overlap (a
// judge started while a page is copied outlives the copy), so the setting
// is changed by the first to start and put back by the last to be waited
// for, whatever order they end in. A handler of its own stays in place;
// anything else about SIGCHLD is left as it is.
class ChildrenAwaited {
public:
    ChildrenAwaited() {
        const std::lock_guard lock(mutex);
        if (holders == 0) {
            changed = false;
            awaitable = takeOver();
        }
        if (awaitable) {
            ++holders;
            awaited_ = true;
        }
    }
    ~ChildrenAwaited() {
        if (!awaited_) return;
        const std::lock_guard lock(mutex);
        if (--holders == 0 && changed) sigaction(SIGCHLD, &before, nullptr);
    }
    ChildrenAwaited(const ChildrenAwaited&) = delete;
    ChildrenAwaited& operator=(const ChildrenAwaited&) = delete;

    // Whether how a child ends can be learnt.
    bool awaited() const { return awaited_; }

private:
    // Whether children are kept for waiting, SIGCHLD changed so if need be.
    static bool takeOver() {
        struct sigaction now {};
        if (sigaction(SIGCHLD, nullptr, &now) != 0) return false;
        const bool ignored = !(now.sa_flags & SA_SIGINFO) && now.sa_handler == SIG_IGN;
        if (!ignored && !(now.sa_flags & SA_NOCLDWAIT)) return true;
        struct sigaction kept = now;
        kept.sa_flags &= ~SA_NOCLDWAIT;
        if (ignored) kept.sa_handler = SIG_DFL;
        if (sigaction(SIGCHLD, &kept, nullptr) != 0) return false;
        before = now;
        changed = true;
        return true;
    }

    static inline std::mutex mutex;
    static inline int holders = 0;  // children started and not yet waited for
    static inline bool awaitable = false, changed = false;
    static inline struct sigaction before {};
    bool awaited_ = false;
};

}  // namespace

struct boundedprocess::StartedProgram::State {
    pid_t pid;
    Clock::time_point deadline;
    std::unique_ptr<ChildrenAwaited> children;
};

namespace {

// startProgram: the program in the open file `file`, or at the path
// `name` when `file` is negative, its standard input the file `in`, read
// from its start (the child has its own descriptor of it once started),
// and `fourth`, where given, its descriptor 3.
std::unique_ptr<boundedprocess::StartedProgram> programStarted(int file, const std::string& name,
                                                               const std::vector<std::string>& arguments, int in,
                                                               const boundedprocess::Limits& limits,
                                                               int fourth = -1) {
    using boundedprocess::StartedProgram;
    const auto notStarted = [](const char* what, int error = errno) {
        return std::make_unique<StartedProgram>(boundedprocess::failedCall(what, error));
    };
    if (inThisProcess) return std::make_unique<StartedProgram>("work runs in this process");
    auto children = std::make_unique<ChildrenAwaited>();
    if (!children->awaited()) return notStarted("how a child ends cannot be learnt");
    // Everything the child needs is made before the fork: between the fork
    // and the exec it makes system calls alone.
    std::vector<std::string> words = {name};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    if (lseek(in, 0, SEEK_SET) != 0) return notStarted("its input cannot be read from its start");
    const int nowhere = aboveTheStandardThree(open("/dev/null", O_WRONLY | O_CLOEXEC));
    if (nowhere < 0) return notStarted("/dev/null cannot be opened");
    const uint64_t mapped = mappedNow();
    if (mapped == 0) {
        const int error = errno;
        close(nowhere);
        return notStarted("the memory this process maps cannot be read", error);
    }
    const Clock::time_point deadline = wallGuard(limits);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
        // Kept above the descriptors given, which are replaced next (one
        // among the standard three, where this process has one closed,
        // moved out of their way first).
        const int given = fourth < 0 ? 3 : 4;
        const int program = file < 0 ? -1 : fcntl(file, F_DUPFD_CLOEXEC, given);
        if (file >= 0 && program < 0) _exit(127);
        if (fourth >= 0 && (fourth = aboveTheStandardThree(fourth)) < 0) _exit(127);
        // dup2 onto itself would leave a descriptor to be closed at the exec.
        const auto placed = [](int from, int to) { return from == to ? fcntl(to, F_SETFD, 0) : dup2(from, to); };
        if (placed(in, STDIN_FILENO) < 0 || dup2(nowhere, STDOUT_FILENO) < 0 || dup2(nowhere, STDERR_FILENO) < 0)
            _exit(127);
        if (fourth >= 0 && placed(fourth, 3) < 0) _exit(127);
        // Nothing else of this process's files (the document, its lock)
        // goes with the program.
        if (program < 0) {
            close_range(unsigned(given), ~0U, 0);
        } else {
            if (program > given) close_range(unsigned(given), unsigned(program) - 1, 0);
            close_range(unsigned(program) + 1, ~0U, 0);
        }
        held(limits, mapped + backstopShare * boundedprocess::allowedMemory(limits));
        setpgid(0, 0);
        if (program < 0) execv(argv[0], argv.data());
        else execveat(program, "", argv.data(), environ, AT_EMPTY_PATH);
        _exit(127);
    }
    const int error = errno;
    close(nowhere);
    if (pid < 0) return notStarted("a process cannot be made", error);
    // Its group is made here too, so that it is there to kill at once.
    setpgid(pid, pid);
    ++started;
    return std::make_unique<StartedProgram>(
        std::make_unique<StartedProgram::State>(StartedProgram::State{pid, deadline, std::move(children)}));
}

// startProgram with `input` in a memory file of its own, which the child
// has its own descriptor of.
std::unique_ptr<boundedprocess::StartedProgram> programStartedOnCopy(int file, const std::string& name,
                                                                     const std::vector<std::string>& arguments,
                                                                     std::string_view input,
                                                                     const boundedprocess::Limits& limits) {
    using boundedprocess::StartedProgram;
    if (inThisProcess) return std::make_unique<StartedProgram>("work runs in this process");
    const int in = memfd_create("input", MFD_CLOEXEC);
    if (in < 0)
        return std::make_unique<StartedProgram>(boundedprocess::failedCall("a memory file cannot be made", errno));
    auto program = writeAll(in, input) ? programStarted(file, name, arguments, in, limits)
                                       : std::make_unique<StartedProgram>(
                                             boundedprocess::failedCall("the file it reads cannot be written", errno));
    close(in);
    return program;
}

// An answer written whole, its trailer split off: a failure when it is
// longer than the limit or shorter than the trailer.
boundedprocess::Outcome split(std::string written, const boundedprocess::Limits& limits, size_t trailer) {
    using Why = boundedprocess::Failure::Why;
    if (written.size() > limits.answer) return boundedprocess::Failure{.why = Why::answerTooLong};
    if (written.size() < trailer) return boundedprocess::Failure{.why = Why::failed};
    boundedprocess::Answer answer;
    answer.trailer = written.substr(written.size() - trailer);
    written.resize(written.size() - trailer);
    answer.body = SharedBytes::held(std::move(written));
    return answer;
}

// The answer the child left in `file` (taken over), its trailer split off.
boundedprocess::Outcome left(int file, const boundedprocess::Limits& limits, size_t trailer) {
    using Why = boundedprocess::Failure::Why;
    const auto notTaken = [file](const char* what, int error) {
        close(file);
        return boundedprocess::Failure{.why = Why::notRun, .cause = boundedprocess::failedCall(what, error)};
    };
    struct stat st {};
    if (fstat(file, &st) != 0) return notTaken("the file it wrote cannot be looked at", errno);
    // The file size limit ends a child that writes more.
    if (uint64_t(st.st_size) > limits.answer) {
        close(file);
        return boundedprocess::Failure{.why = Why::answerTooLong};
    }
    if (uint64_t(st.st_size) < trailer) {
        close(file);
        return boundedprocess::Failure{.why = Why::failed};
    }
    const size_t body = size_t(st.st_size) - trailer;
    boundedprocess::Answer answer;
    answer.trailer.resize(trailer);
    if (trailer > 0 && pread(file, answer.trailer.data(), trailer, off_t(body)) != ssize_t(trailer))
        return notTaken("the file it wrote cannot be read", errno);
    const char* step = "";
    answer.body = SharedBytes::sealed(file, body, &step);
    if (!answer.body) {
        const std::string what = "the file it wrote " + std::string(step);
        return boundedprocess::Failure{.why = Why::notRun, .cause = boundedprocess::failedCall(what, errno)};
    }
    return answer;
}

class StringSink : public ByteSink {
public:
    void write(std::span<const uint8_t> bytes) override {
        text.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    std::string text;
};

}  // namespace

boundedprocess::Outcome boundedprocess::run(const std::function<void(ByteSink&)>& work, const Limits& limits,
                                             size_t trailer, const std::function<void(int answer)>& meanwhile) {
    if (inThisProcess) {
        try {
            StringSink sink;
            work(sink);
            return split(std::move(sink.text), limits, trailer);
        } catch (const std::bad_alloc&) {
            return Failure{.why = Failure::Why::outOfMemory};
        } catch (...) {
            return Failure{.why = Failure::Why::failed};
        }
    }
    const auto notRun = [](const char* what, int error = errno) {
        return Failure{.why = Failure::Why::notRun, .cause = failedCall(what, error)};
    };
    const ChildrenAwaited children;
    if (!children.awaited()) return notRun("how a child ends cannot be learnt");
    // Processor time is the limit; a child that waits instead of working
    // is not waited for past the wall guard.
    const Clock::time_point deadline = wallGuard(limits);
    const uint64_t mapped = mappedNow();
    if (mapped == 0) return notRun("the memory this process maps cannot be read");
    const int file = memfd_create("answer", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (file < 0) return notRun("a memory file cannot be made");
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) child(file, parent, mapped, work, limits);
    if (pid < 0) {
        const int error = errno;
        close(file);
        return notRun("a process cannot be made", error);
    }
    ++started;
    if (meanwhile) {
        // Whatever fails there, the child is waited for.
        try {
            meanwhile(file);
        } catch (...) {
        }
    }
    // A child that has not said it finished well may have written a
    // partial answer.
    const Waited waited = waitedFor(pid, deadline);
    if (waited.how != Waited::How::ended || !WIFEXITED(waited.status) || WEXITSTATUS(waited.status) != 0) {
        close(file);
        return failureOf(waited);
    }
    return left(file, limits, trailer);
}

boundedprocess::StartedProgram::StartedProgram(std::unique_ptr<State> state) : state_(std::move(state)) {}

boundedprocess::StartedProgram::StartedProgram(std::string cause) : cause_(std::move(cause)) {}

boundedprocess::StartedProgram::~StartedProgram() {
    // Not waited for: its verdict is not wanted, and it is not left to run.
    if (state_) groupWaitedFor(state_->pid, Clock::now());
}

boundedprocess::Ending boundedprocess::StartedProgram::ending() {
    if (!state_) return {.how = Ending::How::notStarted, .cause = cause_};
    const std::optional<Ending> ending = groupWaitedFor(state_->pid, state_->deadline);
    state_.reset();
    // Killed at the wall guard, or (when the program's own handler of
    // SIGCHLD reaped it) ended unseen: either way it did not finish.
    return ending ? *ending : Ending{Ending::How::late, 0};
}

std::unique_ptr<boundedprocess::StartedProgram> boundedprocess::startProgram(int program, const std::string& name,
                                                                             const std::vector<std::string>& arguments,
                                                                             const SharedBytes& input,
                                                                             const Limits& limits) {
    if (input.file() < 0) return programStartedOnCopy(program, name, arguments, input.text(), limits);
    return programStarted(program, name, arguments, input.file(), limits);
}

std::unique_ptr<boundedprocess::StartedProgram> boundedprocess::startProgram(int program, const std::string& name,
                                                                             const std::vector<std::string>& arguments,
                                                                             int input, int fourth,
                                                                             const Limits& limits) {
    return programStarted(program, name, arguments, input, limits, fourth);
}

boundedprocess::Ending boundedprocess::runProgram(const std::string& program, const std::vector<std::string>& arguments,
                                                  std::string_view input, const Limits& limits) {
    return programStartedOnCopy(-1, program, arguments, input, limits)->ending();
}

boundedprocess::Ending boundedprocess::runProgram(int program, const std::string& name,
                                                  const std::vector<std::string>& arguments, std::string_view input,
                                                  const Limits& limits) {
    return programStartedOnCopy(program, name, arguments, input, limits)->ending();
}

boundedprocess::Ending boundedprocess::runProgram(int program, const std::string& name,
                                                  const std::vector<std::string>& arguments, const SharedBytes& input,
                                                  const Limits& limits) {
    return startProgram(program, name, arguments, input, limits)->ending();
}

std::string boundedprocess::failedCall(const std::string& what, int error) {
    if (error == 0) return what;
    std::string why = what + " (" + std::strerror(error) + ")";
    const auto under = [&](RunLimit limit) {
        if (const uint64_t value = softRunLimit(limit); value != UINT64_MAX)
            why += ", under " + runLimitPhrase(limit, value);
    };
    if (error == ENOMEM) under(RunLimit::addressSpace);
    if (error == EAGAIN && geteuid() != 0) under(RunLimit::processes);
    return why;
}

std::optional<std::string> boundedprocess::callersLimit(RunLimit limit, const Limits& limits) {
    const uint64_t most = hardRunLimit(limit);
    // The child's own: for memory what it maps as it starts (this
    // process's mappings) and what it may take beyond.
    const uint64_t own = limit == RunLimit::fileSize        ? limits.answer
                         : limit == RunLimit::processorTime ? uint64_t(allowedSeconds(limits))
                                                            : mappedNow() + allowedMemory(limits);
    if (most >= own) return std::nullopt;
    return runLimitPhrase(limit, most);
}

std::optional<std::string> boundedprocess::callersLimit(const Failure& failure, const Limits& limits) {
    switch (failure.why) {
        case Failure::Why::answerTooLong: return callersLimit(RunLimit::fileSize, limits);
        case Failure::Why::outOfTime: return callersLimit(RunLimit::processorTime, limits);
        case Failure::Why::outOfMemory: return callersLimit(RunLimit::addressSpace, limits);
        default: return std::nullopt;
    }
}

uint64_t boundedprocess::allowedMemory(const Limits& limits) { return limits.memory * sanitizerShare; }

int boundedprocess::allowedSeconds(const Limits& limits) { return limits.seconds * sanitizerTimeShare; }

uint64_t boundedprocess::childrenStarted() { return started; }

double boundedprocess::childrenProcessorSeconds() { return double(childMicroseconds) / 1e6; }

void boundedprocess::runInThisProcess(bool yes) { inThisProcess = yes; }

bool boundedprocess::runsInThisProcess() { return inThisProcess; }
