// kontobok-pdf-judge DPI MEMORY [--when-told] < page.pdf: the verdict on drawing the
// page (PdfJudge.h) as the exit status. Each renderer draws in a child of
// its own, side by side: each gets the processor time this program was
// started with (the limit is each process's own, and so is the time it is
// measured against) and may allocate `MEMORY` bytes beyond what it holds
// as it starts (CountedAllocation.h), as a reader would give the one it
// uses. As soon as one fails, the other is stopped.
#include "Plattform/BuildStampNote.h"
#include "Plattform/ErrnoExitStatus.h"
#include "Plattform/Provritning/CountedAllocation.h"
#include "Plattform/Provritning/PdfJudge.h"
#include "Plattform/Provritning/Renderers.h"
#include "Plattform/RunLimits.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

namespace {

#define KONTOBOK_STRING_I(x) #x
#define KONTOBOK_STRING(x) KONTOBOK_STRING_I(x)
constexpr char stamp[] = KONTOBOK_STRING(KONTOBOK_BUILD_STAMP);

// Read by the tool from this program's file before it runs it
// (Ritning/PdfDrawingJudge.cpp).
[[gnu::used, gnu::section(".note.kontobok")]] alignas(4) const elf::StampNote<sizeof stamp> stampNote(stamp);

#if defined(__SANITIZE_ADDRESS__)
#define KONTOBOK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KONTOBOK_SANITIZED 1
#endif
#endif

using pdfjudge::Verdict;
using Renderer = Verdict (*)(std::string_view, double);

// Standard input from its start: mapped where it is a file, as the tool
// hands the page over (a sealed memory file, however large the page),
// read otherwise.
std::string_view standardInput(std::string& read) {
    struct stat st {};
    if (fstat(STDIN_FILENO, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
        lseek(STDIN_FILENO, 0, SEEK_CUR) == 0) {
        void* mapped = mmap(nullptr, size_t(st.st_size), PROT_READ, MAP_PRIVATE, STDIN_FILENO, 0);
        if (mapped != MAP_FAILED) return {static_cast<const char*>(mapped), size_t(st.st_size)};
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return read;
        read.append(buffer, size_t(n));
    }
}

// Whether the tool said its page is in place: a byte on toldOn.
bool told() {
    char byte = 0;
    ssize_t n;
    do {
        n = ::read(pdfjudge::toldOn, &byte, 1);
    } while (n < 0 && errno == EINTR);
    close(pdfjudge::toldOn);
    return n == 1;
}

// The renderer drawing in a child process, held to the processor time
// this program was started with, which may allocate `memory` bytes beyond
// what it holds now; -1 when it cannot start.
pid_t started(Renderer draw, std::string_view pdf, double dpi, uint64_t memory) {
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // It never outlives this process.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(pdfjudge::failed);
    holdProcessorTime(softRunLimit(RunLimit::processorTime));
    pdfjudge::holdAllocationsTo(memory);
    try {
        _exit(draw(pdf, dpi));
    } catch (const std::bad_alloc&) {
        _exit(pdfjudge::tooLarge);
    } catch (...) {
        _exit(pdfjudge::failed);
    }
}

// How a renderer's process ended, as a verdict.
int verdict(int status) {
    if (WIFEXITED(status)) {
        switch (const int code = WEXITSTATUS(status)) {
            case pdfjudge::drawn:
            case pdfjudge::unreadable:
            case pdfjudge::tooSlow:
            case pdfjudge::tooLarge:
            case pdfjudge::failed: return Verdict(code);
#ifdef KONTOBOK_SANITIZED
            // The sanitizer's allocator ends the process so when an
            // allocation fails.
            case 1: return pdfjudge::tooLarge;
#endif
            default: return pdfjudge::failed;
        }
    }
    const int signal = WTERMSIG(status);
    if (endedAtProcessorLimit(signal)) return pdfjudge::tooSlow;
    switch (signal) {
        // Its limits end it by signals of their own: this one came from
        // outside (the out-of-memory killer, a user).
        case SIGKILL: return pdfjudge::killed;
        // poppler aborts when an allocation it is asked for is too large to
        // count, as does the C++ runtime on an exception nobody catches
        // (std::bad_alloc).
        case SIGABRT: return pdfjudge::tooLarge;
        default: return pdfjudge::endedBy(signal);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool waits = argc == 4 && std::string_view(argv[3]) == pdfjudge::whenTold;
    if (argc != 3 && !waits) return pdfjudge::failed;
    char* end = nullptr;
    const double dpi = std::strtod(argv[1], &end);
    if (*end != '\0' || !(dpi > 0)) return pdfjudge::failed;
    const uint64_t memory = std::strtoull(argv[2], &end, 10);
    if (*end != '\0') return pdfjudge::failed;
    if (waits && !told()) return pdfjudge::failed;
    std::string read;
    const std::string_view pdf = standardInput(read);

    pid_t running[2] = {started(pdfjudge::drawnBySplash, pdf, dpi, memory), -1};
    int result = pdfjudge::drawn;
    if (running[0] < 0) return errnoexit::statusCarrying(errno);
    running[1] = started(pdfjudge::drawnByCairo, pdf, dpi, memory);
    if (running[1] < 0) {
        result = errnoexit::statusCarrying(errno);
        kill(running[0], SIGKILL);
    }
    for (int left = (running[0] > 0) + (running[1] > 0); left > 0; --left) {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0 && errno == EINTR) {
            ++left;
            continue;
        }
        if (pid < 0) return pdfjudge::failed;
        for (pid_t& p : running)
            if (p == pid) p = -1;
        const int v = verdict(status);
        if (v != pdfjudge::drawn && result == pdfjudge::drawn) result = v;
        // One refusal is the verdict: the other drawing need not finish.
        if (result != pdfjudge::drawn)
            for (const pid_t p : running)
                if (p > 0) kill(p, SIGKILL);
    }
    return result;
}
