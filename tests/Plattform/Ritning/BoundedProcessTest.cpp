// Work done in a child process held to limits: its answer comes back
// whole, and whatever breaks the child (an exception, a signal, memory,
// time, a long answer) gives none while this process goes on.
#include "Plattform/Ritning/BoundedProcess.h"

#include "Barnprov.h"
#include "Plattform/AddressSpace.h"
#include "Tidsbundna.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <future>
#include <stdexcept>
#include <thread>

namespace {

constexpr boundedprocess::Limits limits{.memory = 64 << 20, .seconds = 1, .answer = 4 << 20};

using Why = boundedprocess::Failure::Why;

// What work that gives its answer whole comes back as.
boundedprocess::Outcome outcomeOf(const std::function<std::string()>& work,
                                  const boundedprocess::Limits& held = limits) {
    return boundedprocess::run(
        [&](ByteSink& out) {
            const std::string text = work();
            out.write({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
        },
        held);
}

// Its answer, read back whole.
std::optional<std::string> answerOf(const std::function<std::string()>& work,
                                    const boundedprocess::Limits& held = limits) {
    const auto outcome = outcomeOf(work, held);
    const auto* answer = std::get_if<boundedprocess::Answer>(&outcome);
    if (!answer) return std::nullopt;
    return std::string(answer->body->text());
}

// Why it gave none; none when it answered.
std::optional<boundedprocess::Failure> failureOf(const std::function<std::string()>& work,
                                                 const boundedprocess::Limits& held = limits) {
    const auto outcome = outcomeOf(work, held);
    if (const auto* failure = std::get_if<boundedprocess::Failure>(&outcome)) return *failure;
    return std::nullopt;
}

// Whether the process has ended (a zombie has), waiting up to ten seconds.
bool endsWithinTenSeconds(pid_t pid) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        if (!std::getline(stat, line)) return true;
        const size_t name = line.rfind(')');
        if (name == std::string::npos || name + 2 >= line.size() || line[name + 2] == 'Z' || line[name + 2] == 'X')
            return true;
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// A pipe whose write end the child tells its id through.
struct Told {
    int ends[2] = {-1, -1};
    Told() { EXPECT_EQ(pipe(ends), 0); }
    ~Told() {
        close(ends[0]);
        if (ends[1] >= 0) close(ends[1]);
    }
    void tell() const {
        const pid_t me = getpid();
        if (write(ends[1], &me, sizeof me) != sizeof me) _exit(3);
    }
    pid_t heard() {
        close(ends[1]);
        ends[1] = -1;
        pid_t pid = -1;
        return read(ends[0], &pid, sizeof pid) == sizeof pid ? pid : -1;
    }
};

// The children here do nothing or never end: no time they take could
// change a verdict.
class BoundedProcess : public ::testing::Test {
    testhjalp::BarnUtanTidsdom utanTidsdom;
};

}  // namespace

TEST_F(BoundedProcess, TheChildsAnswerComesBackWholeAndItsChangesStayThere) {
    int changed = 0;
    std::string large(3 << 20, 'x');
    large[12345] = 'y';
    auto answer = answerOf(
        [&] {
            changed = 1;
            return large;
        },
        limits);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(*answer == large);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(answerOf([] { return std::string(); }, limits), "");

    // It comes back in the file the child wrote, sealed, its trailer apart.
    const auto outcome = boundedprocess::run(
        [&](ByteSink& out) {
            out.write({reinterpret_cast<const uint8_t*>(large.data()), large.size()});
            out.write({reinterpret_cast<const uint8_t*>("slut"), 4});
        },
        limits, 4);
    const auto* split = std::get_if<boundedprocess::Answer>(&outcome);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->trailer, "slut");
    EXPECT_TRUE(split->body->text() == large);
    ASSERT_GE(split->body->file(), 0);
    EXPECT_EQ(write(split->body->file(), "x", 1), -1);
    EXPECT_TRUE(std::holds_alternative<boundedprocess::Failure>(boundedprocess::run(
        [](ByteSink& out) { out.write({reinterpret_cast<const uint8_t*>("ab"), 2}); }, limits, 4)));
}

// Whatever breaks the child gives no answer, and says what broke it: its
// own limits, or, where this run was started with tighter ones (and
// ignores or blocks the signals they send, as a caller may), those, named;
// another signal, named. What keeps the child from starting, writing its
// answer or having it taken is named with the system's reason.
TEST_F(BoundedProcess, AChildThatFailsOrPassesALimitSaysWhich) {
    constexpr boundedprocess::Limits held{.memory = 64 << 20, .seconds = 2, .answer = 4 << 20};
    const struct {
        std::function<std::string()> work;
        Why why;
        // The caller's limit named, as far as it is known before the run.
        std::string callers;
    } cases[] = {
        {[]() -> std::string { throw std::runtime_error("no"); }, Why::failed, "-"},
        // Memory beyond the limit: the allocation fails in the child (kept
        // where the compiler cannot leave it out).
        {[] {
             static char* volatile kept;
             kept = new char[size_t(1) << 30];
             std::memset(kept, 1, size_t(1) << 30);
             return std::string(1, kept[size_t(1) << 29]);
         },
         Why::outOfMemory, "this run's address space limit of "},
        {[] {
             volatile uint64_t n = 0;
             for (;;) n = n + 1;
             return std::string();
         },
         Why::outOfTime, "this run's processor time limit of 1 second (ulimit -t)"},
        {[] { return std::string(held.answer + 1, 'x'); }, Why::answerTooLong,
         "this run's file size limit of 1048576 bytes (ulimit -f)"},
    };
    const auto described = [&](const std::optional<boundedprocess::Failure>& f) {
        if (f && f->why == Why::notRun) return f->cause;
        if (f && f->why == Why::signalled) return "ended by " + std::to_string(f->signal);
        return f ? std::to_string(int(f->why)) + " " + boundedprocess::callersLimit(*f, held).value_or("-")
                 : std::string("answered");
    };
    for (const auto& c : cases) {
        EXPECT_EQ(described(failureOf(c.work, held)), std::to_string(int(c.why)) + " -");
        const std::string underCallers = testhjalp::iBarn([&] {
            for (const int signal : {SIGXCPU, SIGXFSZ}) std::signal(signal, SIG_IGN);
            sigset_t blocked;
            sigemptyset(&blocked);
            sigaddset(&blocked, SIGXFSZ);
            sigprocmask(SIG_BLOCK, &blocked, nullptr);
            const rlimit fileSize{1 << 20, 1 << 20}, processor{1, 1},
                space{rlim_t(mappedNow() + (32 << 20)), rlim_t(mappedNow() + (32 << 20))};
            if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0 || setrlimit(RLIMIT_CPU, &processor) != 0 ||
                setrlimit(RLIMIT_AS, &space) != 0)
                return std::string("no limits");
            return described(failureOf(c.work, held));
        });
        EXPECT_TRUE(underCallers.starts_with(std::to_string(int(c.why)) + " " + c.callers)) << underCallers;
    }
    EXPECT_EQ(described(failureOf(
                  [] {
                      raise(SIGTERM);
                      return std::string();
                  },
                  held)),
              "ended by " + std::to_string(SIGTERM));
    // A sandbox that refuses memory files, processes or sealing, and a
    // child whose answer's write fails (the file system full).
    const struct {
        long call;
        int error;
        bool inTheChild;
        std::string cause;
    } refusals[] = {
        {__NR_memfd_create, EPERM, false, "a memory file cannot be made"},
        {__NR_clone, EPERM, false, "a process cannot be made"},
        {__NR_fcntl, EPERM, false, "the file it wrote cannot be sealed"},
        {__NR_write, ENOSPC, true, "its answer cannot be written"},
    };
    for (const auto& r : refusals) {
        const std::string refused = testhjalp::iBarn([&] {
            if (!r.inTheChild && !testhjalp::vägraAnrop(r.call, r.error)) return std::string("no filter");
            return described(failureOf(
                [&] {
                    if (r.inTheChild) testhjalp::vägraAnrop(r.call, r.error);
                    return std::string("svar");
                },
                held));
        });
        if (refused == "answered" && r.inTheChild) continue;  // no filter could be put in
        if (refused == "no filter") continue;
        EXPECT_EQ(refused, r.cause + " (" + std::strerror(r.error) + ")");
    }
}

// A program started with SIGCHLD ignored (the disposition survives exec)
// still learns how its child ended: a good answer is taken, and what a
// failed child wrote before it failed is none.
TEST_F(BoundedProcess, AProgramThatIgnoresItsChildrenStillLearnsHowTheyEnded) {
    struct sigaction ignore {}, before{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ASSERT_EQ(sigaction(SIGCHLD, &ignore, &before), 0);
    const auto good = answerOf([] { return std::string("svar"); }, limits);
    const auto failed = answerOf([]() -> std::string { throw std::runtime_error("no"); }, limits);
    const auto aborted = answerOf([]() -> std::string { std::abort(); }, limits);
    // A program started while a child works, as a judge is while its page
    // is copied, outlives that child and is still waited for.
    const int sh = open("/bin/sh", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(sh, 0);
    std::unique_ptr<boundedprocess::StartedProgram> outliving;
    const auto copied = boundedprocess::run(
        [](ByteSink&) {}, limits, 0, [&](int) {
            outliving = boundedprocess::startProgram(sh, "sh", {"-c", "sleep 0.2; exit 5"},
                                                     *SharedBytes::held(""), limits);
        });
    close(sh);
    ASSERT_TRUE(std::holds_alternative<boundedprocess::Answer>(copied));
    ASSERT_TRUE(outliving);
    const boundedprocess::Ending ended = outliving->ending();
    struct sigaction after {};
    sigaction(SIGCHLD, &before, &after);
    EXPECT_EQ(good, std::optional<std::string>("svar"));
    EXPECT_FALSE(failed);
    EXPECT_FALSE(aborted);
    EXPECT_EQ(ended.how, boundedprocess::Ending::How::exited);
    EXPECT_EQ(ended.code, 5);
    EXPECT_EQ(after.sa_handler, SIG_IGN);  // as the program had it
}

// A child that closes its answer and then stops, or sleeps, never exits by
// itself: it is killed at the wall guard and gives none. The two wait side
// by side.
TEST_F(BoundedProcess, AChildThatClosesItsAnswerAndStopsIsKilledAtTheWallGuard) {
    Told told[2];
    std::future<std::optional<std::string>> answers[2];
    for (const bool stops : {true, false})
        answers[stops] = std::async(std::launch::async, [&told, stops] {
            return answerOf(
                [&told, stops]() -> std::string {
                    told[stops].tell();
                    close_range(3, ~0U, 0);
                    if (stops) raise(SIGSTOP);
                    for (;;) pause();
                },
                limits);
        });
    for (const bool stops : {true, false}) {
        SCOPED_TRACE(stops ? "stops" : "sleeps");
        // Within the guard and then some; a parent that hangs is let go by
        // killing the child here.
        const auto guard = std::chrono::seconds(boundedprocess::wallGuardSeconds(limits) + 5);
        if (answers[stops].wait_for(guard) != std::future_status::ready) {
            ADD_FAILURE() << "the parent still waits for its child";
            const pid_t pid = told[stops].heard();
            if (pid > 0) kill(pid, SIGKILL);
        }
        EXPECT_EQ(answers[stops].get(), std::nullopt);
    }
}

// A parent that dies while its child works takes the child with it: a
// child that sleeps forever is not left behind.
TEST_F(BoundedProcess, TheChildDoesNotOutliveItsParent) {
    Told told;
    const pid_t parent = fork();
    ASSERT_GE(parent, 0);
    if (parent == 0) {
        answerOf(
            [&]() -> std::string {
                told.tell();
                for (;;) pause();
            },
            {.memory = 64 << 20, .seconds = 60, .answer = 16});
        _exit(0);
    }
    const pid_t child = told.heard();
    ASSERT_GT(child, 0);
    kill(parent, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(parent, &status, 0), parent);
    const bool ended = endsWithinTenSeconds(child);
    EXPECT_TRUE(ended);
    if (!ended) kill(child, SIGKILL);
}

// A program's own SIGCHLD handler stays in place while a child runs, and
// is told when the child ends; the answer still comes back.
TEST_F(BoundedProcess, AHandlerOfTheProgramsOwnStaysInPlace) {
    static volatile sig_atomic_t told = 0;
    told = 0;
    struct sigaction handler {}, before{};
    handler.sa_handler = [](int) { told = told + 1; };
    sigemptyset(&handler.sa_mask);
    ASSERT_EQ(sigaction(SIGCHLD, &handler, &before), 0);
    const auto good = answerOf([] { return std::string("svar"); }, limits);
    // The signal is sent before the child can be waited for; it may reach
    // another thread a moment later.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (told == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    struct sigaction after {};
    sigaction(SIGCHLD, &before, &after);
    EXPECT_EQ(good, std::optional<std::string>("svar"));
    EXPECT_GT(told, 0);
    EXPECT_EQ(after.sa_handler, handler.sa_handler);
}

// Another program run in the child: it reads what it is given, and how it
// ended comes back, be it its status, the signal that ended it (its
// processor time spent, however busy the machine, and even when this
// process ignores the signal), the wall guard (a program that sleeps), or
// that it cannot be executed. Run from an open file, it is that file.
TEST_F(BoundedProcess, AProgramRunInTheChildSaysHowItEnded) {
    using How = boundedprocess::Ending::How;
    auto shell = [](const std::string& script, std::string_view input = "") {
        return boundedprocess::runProgram("/bin/sh", {"-c", script}, input, limits);
    };
    auto ending = [](const boundedprocess::Ending& e) { return std::make_pair(e.how, e.code); };
    auto sleeper = std::async(std::launch::async, [&] { return ending(shell("exec sleep 600")); });
    EXPECT_EQ(ending(shell("exit 7")), std::make_pair(How::exited, 7));
    EXPECT_EQ(ending(shell("test \"$(cat)\" = svar", "svar")), std::make_pair(How::exited, 0));
    EXPECT_EQ(ending(shell("test \"$(cat)\" = svar", "annat")), std::make_pair(How::exited, 1));
    // Nothing of this process's files but its standard input goes with it.
    const int open = dup(STDIN_FILENO);
    EXPECT_EQ(ending(shell("test ! -e /proc/self/fd/" + std::to_string(open))), std::make_pair(How::exited, 0));
    close(open);
    struct sigaction ignore {}, before{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ASSERT_EQ(sigaction(SIGXCPU, &ignore, &before), 0);
    const boundedprocess::Ending busy = shell("while :; do :; done");
    sigaction(SIGXCPU, &before, nullptr);
    EXPECT_EQ(ending(busy), std::make_pair(How::signalled, int(SIGXCPU)));
    EXPECT_EQ(ending(boundedprocess::runProgram("/nonexistent/program", {}, "", limits)),
              std::make_pair(How::exited, 127));
    const int sh = ::open("/bin/sh", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(sh, 0);
    EXPECT_EQ(ending(boundedprocess::runProgram(sh, "sh", {"-c", "exit 9"}, "", limits)), std::make_pair(How::exited, 9));
    close(sh);
    EXPECT_EQ(sleeper.get(), std::make_pair(How::late, 0));
}

// What a program starts ends with it: its process group is killed once it
// has ended, and at the wall guard.
TEST_F(BoundedProcess, WhatAProgramStartsEndsWithIt) {
    const std::string told = "/tmp/kontobok-bounded-" + std::to_string(getpid());
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "killed at the guard" : "ended");
        const boundedprocess::Ending e = boundedprocess::runProgram(
            "/bin/sh", {"-c", "sleep 600 & echo $! > " + told + (late ? "; exec sleep 600" : "")}, "", limits);
        EXPECT_EQ(e.how, late ? boundedprocess::Ending::How::late : boundedprocess::Ending::How::exited);
        pid_t left = -1;
        std::ifstream(told) >> left;
        std::remove(told.c_str());
        ASSERT_GT(left, 0);
        const bool ended = endsWithinTenSeconds(left);
        EXPECT_TRUE(ended);
        if (!ended) kill(left, SIGKILL);
    }
}
