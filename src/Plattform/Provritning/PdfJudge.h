#pragma once
// The program that judges a PDF page by drawing it as its readers will:
// `kontobok-pdf-judge`, installed beside the tool. The tool runs it in a
// child process held to limits (Ritning/PdfDrawingJudge.h) whenever a PDF
// from outside (a logo, a background) is to go into an invoice, so the
// renderers are mapped there alone, never by the tool.
//
// It draws the page with poppler's two rasterisers, each in a process of
// its own with the same limits: Splash (pdftoppm's and poppler's C++
// renderer) and cairo (poppler's GLib renderer, which most other viewers
// use). The two price some drawings very differently, so the page is
// judged by whichever costs more.
//
// Arguments: the resolution in dots per inch, and the memory in bytes each
// drawing may allocate beyond what the program holds as it starts; each
// has the processor time the program was started with. Standard input:
// the PDF. The exit status is the verdict: a Verdict, a renderer's signal
// (endedBy), or a renderer that could not be started (ErrnoExitStatus.h:
// the errno of the fork).
//
// A third argument, `whenTold`, has it ready itself (its libraries loaded)
// and read nothing of standard input until a byte comes on descriptor
// `toldOn`: the tool starts it while the page is still being copied into
// the file that is its standard input. That descriptor closed without a
// byte, it ends as failed, having read nothing.
#include <optional>

namespace pdfjudge {

inline constexpr char whenTold[] = "--when-told";
inline constexpr int toldOn = 3;

enum Verdict : int {
    drawn = 0,       // both renderers drew it within the limits
    unreadable = 2,  // a renderer could not open it or find its page
    tooSlow = 3,     // a renderer ran out of processor time
    tooLarge = 4,    // a renderer would have allocated more memory than it may
    failed = 5,      // a renderer threw, or exited as no renderer does
    killed = 6,      // a renderer was killed from outside, not by a limit
};

// The status of a renderer ended by another signal than its limits' own:
// 64 plus the signal, for signals up to 62 (above is `failed`); and the
// signal a status tells of, none where it tells of none.
constexpr int endedBy(int signal) { return signal > 0 && signal <= 62 ? 64 + signal : failed; }
constexpr std::optional<int> signalEndedBy(int status) {
    if (status <= 64 || status > 64 + 62) return std::nullopt;
    return status - 64;
}

}  // namespace pdfjudge
