#pragma once
// Whether page 1 of a PDF from outside (a logo, a background) may go into
// an invoice, judged by drawing it as the invoice's reader will: whole, at
// the size it is shown, at pdfbounds::judgedDpi, by poppler's two
// rasterisers. They are another program's (Provritning/PdfJudge.h, beside
// this one, checked from its file before it runs), run in a child process
// held to the limits every child has here (PdfObjectBounds.h); each
// renderer gets them whole: its own processor time, never the clock's, and
// the memory it allocates. A page that does not finish drawing within them
// is refused: the reader of an invoice holding it would pay as much, or
// more on a slower machine. Ordinary artwork takes a small fraction of them.
#include "Plattform/Geometry.h"
#include "Plattform/Ritning/BoundedProcess.h"
#include "Plattform/Ritning/PdfFirstPage.h"
#include "Plattform/Ritning/PdfObjectBounds.h"

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace pdfdrawing {

inline constexpr boundedprocess::Limits judgingLimits{.memory = pdfbounds::mostChildMemory,
                                                      .seconds = pdfbounds::mostChildSeconds};

// How many times its own size a page of `page` points is shown in a frame
// of `frame` points: as large as fits, its proportions kept (as images
// are placed). 1 when there is no frame or either size is no use.
double scaleInFrame(Size page, std::optional<Size> frame);
// The largest scale any of `frames` shows the page at; 1 when there is none.
double largestScaleIn(Size page, std::span<const Size> frames);

// Why the page, drawn at `scale` times its own size, is refused, as a
// clause ("drawing it takes more than 3 seconds of processor time"); none
// when both renderers draw it within `limits`. Work run in this process
// (boundedprocess::runInThisProcess: fuzz targets, tests of layout) does
// not judge.
std::optional<std::string> refusal(const PdfFirstPage& page, double scale,
                                   const boundedprocess::Limits& limits = judgingLimits);

// What the judge's ending says of the page: why it is refused, or none.
// Where this run was started with a limit tighter than the judge's own, it
// is that limit the drawing passed, and the page is not to blame.
std::optional<std::string> refusalBy(const boundedprocess::Ending& end,
                                     const boundedprocess::Limits& limits = judgingLimits);

// A judge started before its page is at hand, on the memory file the page
// is being copied into (PdfFirstPage::read's `whileCopied`): it loads its
// libraries while the copy is made, then waits to be told the page is
// there. Dropped untold, it ends having read nothing.
class ReadyJudge {
public:
    // None where no judge can be started so; the page is then judged as
    // ever, once it is there.
    static std::unique_ptr<ReadyJudge> onFile(int file, double scale,
                                              const boundedprocess::Limits& limits = judgingLimits);
    ~ReadyJudge();
    ReadyJudge(const ReadyJudge&) = delete;
    ReadyJudge& operator=(const ReadyJudge&) = delete;

private:
    ReadyJudge() = default;
    friend class Judging;
    std::unique_ptr<boundedprocess::StartedProgram> judge_;
    int tell_ = -1;  // our end of the judge's descriptor 3
};

// The same, judged while this process goes on: the verdict is waited for
// when first asked (a judging dropped unasked stops the judge). For a
// background, whose verdict decides only whether the invoice is given
// out, drawn meanwhile by the judge's two renderers; by `ready`, where
// given: started on the page's file, for this scale and these limits.
class Judging {
public:
    Judging(const PdfFirstPage& page, double scale, const boundedprocess::Limits& limits = judgingLimits,
            std::unique_ptr<ReadyJudge> ready = nullptr);
    ~Judging();
    Judging(const Judging&) = delete;
    Judging& operator=(const Judging&) = delete;

    const std::optional<std::string>& refusal();

private:
    std::unique_ptr<boundedprocess::StartedProgram> judge_;
    boundedprocess::Limits limits_;
    std::optional<std::optional<std::string>> verdict_;
};

}  // namespace pdfdrawing
