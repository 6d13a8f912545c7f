/*
 * Copies page 1 of a PDF into a PDF of its own and learns its crop box and media box height. Bytes
 * from outside are copied in a bounded child process, which writes the copy followed by a
 * fixed-size trailer: one outcome byte and five doubles. The parent splits and decodes that
 * trailer, and turns child failures or outcomes other than copied into refusal clauses. The
 * program's own bytes are copied in this process into a string. looksLikePdf gates both paths.
 */
#include "Plattform/Ritning/PdfFirstPage.h"

#include "Plattform/Ritning/BoundedProcess.h"
#include "Plattform/Ritning/ImageHeaders.h"
#include "Plattform/Ritning/PdfObjectBounds.h"
#include "Plattform/Ritning/PdfPageCopy.h"
#include "Plattform/SignalNames.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

using pdfpagecopy::Outcome;

// What the child may take to read a file.
constexpr boundedprocess::Limits childLimits{
    .memory = pdfbounds::mostChildMemory, .seconds = pdfbounds::mostChildSeconds, .answer = 0};

// The child's answer: the copy, then a trailer of the outcome and the
// boxes.
constexpr size_t boxValues = 5;
// With 8-byte doubles this is 1 + 5 × 8 = 41 bytes.
constexpr size_t trailerSize = 1 + boxValues * sizeof(double);

// The doubles go out as raw bytes in this machine's layout, and fromTrailer reads them back in the
// same layout.
std::string trailer(const pdfpagecopy::Copy& copy) {
    const double box[boxValues] = {copy.x, copy.y, copy.width, copy.height, copy.mediaHeight};
    std::string t(1, char(copy.outcome));
    t.append(reinterpret_cast<const char*>(box), sizeof box);
    return t;
}

std::optional<pdfpagecopy::Copy> fromTrailer(const std::string& t) {
    // A trailer of the wrong length, or an outcome byte past Outcome::last, gives none instead of
    // a copy built from stray bytes.
    if (t.size() != trailerSize || uint8_t(t[0]) > uint8_t(Outcome::last)) return std::nullopt;
    pdfpagecopy::Copy copy;
    copy.outcome = Outcome(uint8_t(t[0]));
    double box[boxValues];
    // memcpy is used because the string's bytes need not be aligned for double.
    std::memcpy(box, t.data() + 1, sizeof box);
    copy.x = box[0], copy.y = box[1], copy.width = box[2], copy.height = box[3], copy.mediaHeight = box[4];
    return copy;
}

// Why a file gives no page; none when it was copied.
std::optional<std::string> why(Outcome outcome) {
    switch (outcome) {
    case Outcome::unreadable: return "it cannot be read as a PDF";
    case Outcome::encrypted: return "it is encrypted";
    case Outcome::noPage: return "it has no page to show";
    case Outcome::imageTooLarge:
        return "it holds an image of more than " + std::to_string(largestImageSide) + " pixels a side";
    case Outcome::tooDeep:
        return "its objects are nested more than " + std::to_string(pdfbounds::deepestNesting) + " levels deep";
    case Outcome::tooMany:
        return "its first page holds more than " + std::to_string(pdfbounds::mostObjects) + " objects";
    case Outcome::contentTooLarge:
        // The shift turns bytes into whole MiB, rounding down.
        return "its first page's content is more than " + std::to_string(pdfbounds::mostJoinedContent >> 20) +
               " MiB";
    case Outcome::copyTooLarge: return "its first page would take more room in the invoice than the whole file";
    case Outcome::copied: break;
    }
    return std::nullopt;
}

// Why the child that copies the page gave no copy: its own limits, which
// the file passed, or what kept it from its work (a sandbox, a limit this
// run was started with, a signal from outside), which no file is to blame
// for.
std::string notRead(const boundedprocess::Failure& failure, const boundedprocess::Limits& limits) {
    using Why = boundedprocess::Failure::Why;
    const std::string ours = "reading it takes more than " + std::to_string(childLimits.memory >> 20) + " MiB or " +
                             std::to_string(childLimits.seconds) + " seconds";
    // This is set when the run's own limit was tighter than the child's, so the file is not blamed
    // for it.
    const std::optional<std::string> callers = boundedprocess::callersLimit(failure, limits);
    switch (failure.why) {
        case Why::notRun: return "it cannot be read here: " + failure.cause;
        case Why::answerTooLong:
            // Without a tighter caller limit, an over-long answer means the copy passed
            // bytes.size() + mostGrowth + trailerSize.
            return callers ? "its copy in the invoice would be larger than " + *callers : *why(Outcome::copyTooLarge);
        case Why::outOfTime: return callers ? "reading it takes more than " + *callers : ours;
        case Why::outOfMemory: return callers ? "reading it takes more memory than " + *callers + " leaves" : ours;
        case Why::late:
            return "reading it had not ended after " + std::to_string(boundedprocess::wallGuardSeconds(childLimits)) +
                   " seconds (it stalls, or the machine is too busy)";
        case Why::killed: return "reading it was killed from outside before it finished";
        case Why::signalled: return "reading it was ended by " + signalName(failure.signal);
        case Why::failed: break;
    }
    return "reading it failed";
}

}  // namespace

// "%PDF-" may stand anywhere in the first 1024 bytes, not only at offset 0. A file shorter than
// that is searched whole.
bool looksLikePdf(std::span<const uint8_t> bytes) {
    constexpr size_t headerWithin = 1024;
    std::string_view start(reinterpret_cast<const char*>(bytes.data()), std::min(bytes.size(), headerWithin));
    return start.find("%PDF-") != std::string_view::npos;
}

PdfFirstPage::Read PdfFirstPage::read(std::span<const uint8_t> bytes, Source source,
                                      const std::function<void(int file)>& whileCopied) {
    // This is an empty Read, with no page and no clause; the callers word the refusal themselves.
    if (bytes.empty() || !looksLikePdf(bytes)) return {};
    std::optional<pdfpagecopy::Copy> copy;
    std::shared_ptr<const SharedBytes> pdf;
    if (source == Source::ours) {
        std::string written;
        copy = pdfpagecopy::ofPageOne(bytes.data(), bytes.size(), [&](const unsigned char* b, size_t n) {
            written.append(reinterpret_cast<const char*>(b), n);
        });
        pdf = SharedBytes::held(std::move(written));
    } else {
        boundedprocess::Limits limits = childLimits;
        // For a 100,000-byte file the child may answer at most 100,000 + mostGrowth + 41 bytes
        // before it is stopped.
        limits.answer = bytes.size() + pdfbounds::mostGrowth + trailerSize;
        // The trailer size lets run split the answer into body and trailer, and whileCopied learns
        // the memory file the copy goes into.
        const boundedprocess::Outcome outcome = boundedprocess::run(
            [&](ByteSink& out) {
                const pdfpagecopy::Copy made =
                    pdfpagecopy::ofPageOne(bytes.data(), bytes.size(), [&](const unsigned char* b, size_t n) {
                        out.write({b, n});
                    });
                // The trailer is written after the whole copy, so it is the answer's last
                // trailerSize bytes.
                const std::string t = trailer(made);
                out.write({reinterpret_cast<const uint8_t*>(t.data()), t.size()});
            },
            limits, trailerSize, whileCopied);
        if (const auto* failure = std::get_if<boundedprocess::Failure>(&outcome))
            return {.page = nullptr, .refusal = notRead(*failure, limits)};
        const auto& answer = std::get<boundedprocess::Answer>(outcome);
        copy = fromTrailer(answer.trailer), pdf = answer.body;
        // A malformed trailer is reported as a failed read, with a default Failure.
        if (!copy) return {.page = nullptr, .refusal = notRead({}, limits)};
    }
    // Outcomes other than copied carry their own clause from why.
    if (copy->outcome != Outcome::copied) return {.page = nullptr, .refusal = why(copy->outcome)};
    std::shared_ptr<PdfFirstPage> page(new PdfFirstPage);
    page->pdf_ = std::move(pdf);
    page->cropBox_ = {copy->x, copy->y, copy->width, copy->height};
    page->mediaBoxHeight_ = copy->mediaHeight;
    return {.page = std::move(page)};
}
