#include "Plattform/Ritning/PdfDrawingJudge.h"

#include "Plattform/BuildStampNote.h"
#include "Plattform/ErrnoExitStatus.h"
#include "Plattform/Filer.h"
#include "Plattform/Provritning/PdfJudge.h"
#include "Plattform/SharedObjectFile.h"
#include "Plattform/SignalNames.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <csignal>
#include <memory>

namespace {

#define KONTOBOK_STRING_I(x) #x
#define KONTOBOK_STRING(x) KONTOBOK_STRING_I(x)
constexpr char stamp[] = KONTOBOK_STRING(KONTOBOK_BUILD_STAMP);

// The judging program beside this one, wherever it was started from: its
// file opened and checked once (an ELF file of this machine, whole, with
// this build's stamp), and run from that open file every time, so that
// what runs is what was checked. Never by a bare name, which would be
// looked for in the current directory.
struct Judge {
    std::string path;
    std::unique_ptr<elf::SharedObjectFile> file;
    // Why it cannot be run, when it cannot: the whole clause.
    std::string unusable;
};

Judge checkedJudge() {
    Judge judge;
    const std::optional<std::string> directory = programDirectory();
    if (!directory) {
        judge.unusable = "it cannot be judged: the program's own path, beside which its judge stands, is unknown";
        return judge;
    }
    judge.path = *directory + KONTOBOK_JUDGE_FILE;
    const std::string cannot = "it cannot be judged: " + judge.path;
    try {
        judge.file = std::make_unique<elf::SharedObjectFile>(judge.path);
    } catch (const elf::NotLoadable& why) {
        judge.unusable = cannot + " is not this build's judge: " + why.what();
    } catch (const FileError& why) {
        judge.unusable = cannot + " cannot be run" + (why.errnoValue == ENOENT ? "" : ": " + why.cause);
    }
    if (judge.file && !elf::carriesStamp(judge.file->notes(), stamp)) {
        judge.file.reset();
        judge.unusable = cannot + " is not the judge of this build of kontobok";
    }
    return judge;
}

const Judge& judge() {
    static const Judge checked = checkedJudge();
    return checked;
}

// A number as the C locale writes it, whatever the process's locale.
std::string decimal(double v) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return std::string(text, end);
}

std::string seconds(int n) { return std::to_string(n) + (n == 1 ? " second" : " seconds"); }

}  // namespace

double pdfdrawing::scaleInFrame(Size page, std::optional<Size> frame) {
    if (!frame) return 1;
    const double scale = std::min(frame->width / page.width, frame->height / page.height);
    return std::isfinite(scale) && scale > 0 ? scale : 1;
}

double pdfdrawing::largestScaleIn(Size page, std::span<const Size> frames) {
    if (frames.empty()) return 1;
    double largest = 0;
    for (const Size& frame : frames) largest = std::max(largest, scaleInFrame(page, frame));
    return largest;
}

std::optional<std::string> pdfdrawing::refusalBy(const boundedprocess::Ending& end,
                                                const boundedprocess::Limits& limits) {
    using How = boundedprocess::Ending::How;
    const std::optional<std::string> callersTime = boundedprocess::callersLimit(RunLimit::processorTime, limits),
                                     callersMemory = boundedprocess::callersLimit(RunLimit::addressSpace, limits);
    const std::string slow = callersTime ? "drawing it takes more than " + *callersTime
                                         : "drawing it takes more than " + seconds(limits.seconds) + " of processor time",
                      large = callersMemory ? "drawing it takes more memory than " + *callersMemory + " leaves"
                                            : "drawing it takes more than " + std::to_string(limits.memory >> 20) +
                                                  " MiB of memory (smaller images in it, or fewer transparency "
                                                  "effects, would take less)",
                      killed = "drawing it was killed from outside before it finished";
    const auto notStarted = [](const std::string& cause) {
        return "no process could be started to draw it" + (cause.empty() ? "" : ": " + cause);
    };
    const auto endedBy = [](int signal) { return "drawing it was ended by " + signalName(signal); };
    switch (end.how) {
        case How::notStarted: return notStarted(end.cause);
        case How::late:
            return "drawing it had not ended after " + seconds(boundedprocess::wallGuardSeconds(limits)) +
                   " (it stalls, or the machine is too busy)";
        // Its limits end it by signals of their own (runProgram sees to
        // that); SIGKILL comes from outside (the out-of-memory killer).
        case How::signalled:
            if (endedAtProcessorLimit(end.code)) return slow;
            return end.code == SIGKILL ? killed : endedBy(end.code);
        case How::exited: break;
    }
    if (const std::optional<int> error = errnoexit::carried(end.code))
        return notStarted(boundedprocess::failedCall("a process cannot be made", *error));
    if (const std::optional<int> signal = pdfjudge::signalEndedBy(end.code)) return endedBy(*signal);
    switch (end.code) {
        case pdfjudge::drawn: return std::nullopt;
        case pdfjudge::tooSlow: return slow;
        case pdfjudge::tooLarge: return large;
        case pdfjudge::killed: return killed;
        case pdfjudge::unreadable: return "its page cannot be drawn";
        // What a program that cannot be executed exits with.
        case 127: return "it cannot be judged: " + judge().path + " cannot be run";
        default: return "drawing it fails";
    }
}

namespace {

std::vector<std::string> judgesArguments(double scale, const boundedprocess::Limits& limits) {
    return {decimal(pdfbounds::judgedDpi * scale), std::to_string(limits.memory)};
}

}  // namespace

std::unique_ptr<pdfdrawing::ReadyJudge> pdfdrawing::ReadyJudge::onFile(int file, double scale,
                                                                       const boundedprocess::Limits& limits) {
    const Judge& judging = judge();
    if (boundedprocess::runsInThisProcess() || !judging.file) return nullptr;
    // A description of the file of its own, read only: the child copying
    // the page writes through the one it shares with this process.
    const int page = open(("/proc/self/fd/" + std::to_string(file)).c_str(), O_RDONLY | O_CLOEXEC);
    if (page < 0) return nullptr;
    // A socket, so that telling a judge that has died raises no SIGPIPE.
    int told[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, told) != 0) {
        close(page);
        return nullptr;
    }
    std::unique_ptr<ReadyJudge> ready(new ReadyJudge);
    std::vector<std::string> arguments = judgesArguments(scale, limits);
    arguments.push_back(pdfjudge::whenTold);
    ready->judge_ = boundedprocess::startProgram(judging.file->descriptor(), judging.path, arguments, page, told[1],
                                                 limits);
    close(page);
    close(told[1]);
    ready->tell_ = told[0];
    return ready;
}

pdfdrawing::ReadyJudge::~ReadyJudge() {
    if (tell_ >= 0) close(tell_);
}

pdfdrawing::Judging::Judging(const PdfFirstPage& page, double scale, const boundedprocess::Limits& limits,
                             std::unique_ptr<ReadyJudge> ready)
    : limits_(limits) {
    if (boundedprocess::runsInThisProcess()) {
        verdict_.emplace();
        return;
    }
    const Judge& judging = judge();
    if (!judging.file) {
        verdict_.emplace(judging.unusable);
        return;
    }
    // A ready judge that cannot be told (it died) is replaced.
    if (ready && send(ready->tell_, "!", 1, MSG_NOSIGNAL) == 1) {
        judge_ = std::move(ready->judge_);
        return;
    }
    judge_ = boundedprocess::startProgram(judging.file->descriptor(), judging.path, judgesArguments(scale, limits),
                                          *page.pdf(), limits);
}

pdfdrawing::Judging::~Judging() = default;

const std::optional<std::string>& pdfdrawing::Judging::refusal() {
    if (!verdict_) verdict_.emplace(refusalBy(judge_->ending(), limits_));
    return *verdict_;
}

std::optional<std::string> pdfdrawing::refusal(const PdfFirstPage& page, double scale,
                                               const boundedprocess::Limits& limits) {
    return Judging(page, scale, limits).refusal();
}
