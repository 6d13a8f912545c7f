/*
 * Turns PDF bytes into a PdfDocument in three ways, all backed by one private class that wraps a
 * read PdfFirstPage. fromBytes copies the page in a bounded child and then waits for a judge to
 * draw it at scale 1. fromBytesJudgedMeanwhile starts that judge while the page is still being
 * copied, and returns the document at once; its verdict comes later through refusal().
 * fromOwnBytes copies in this process, with no judge. The wrapper forwards the boxes to the shared
 * page and owns the judging, if there is one.
 */
#include "Plattform/Ritning/PdfDocument.h"

#include "Plattform/Ritning/PdfDrawingJudge.h"
#include "Plattform/Ritning/PdfPageSource.h"

namespace {

class FirstPageDocument : public PdfDocument, public PdfPageSource {
public:
    explicit FirstPageDocument(std::shared_ptr<const PdfFirstPage> page, bool judgedMeanwhile = false,
                               std::unique_ptr<pdfdrawing::ReadyJudge> ready = nullptr)
        : page_(std::move(page)) {
        // Without a ready judge, Judging starts its own judge on the copied page, so `ready` may
        // be null.
        if (judgedMeanwhile)
            judging_ = std::make_unique<pdfdrawing::Judging>(*page_, 1, pdfdrawing::judgingLimits, std::move(ready));
    }
    Rect cropBox() const override { return page_->cropBox(); }
    double mediaBoxHeight() const override { return page_->mediaBoxHeight(); }
    std::optional<std::string> refusal() const override {
        // The first call waits for the judge's ending; later calls reuse the stored verdict.
        return judging_ ? judging_->refusal() : std::nullopt;
    }
    const PdfFirstPage& pdfPage() const override { return *page_; }

private:
    std::shared_ptr<const PdfFirstPage> page_;
    // Its judge, drawing it meanwhile; asked only by the one who has it.
    mutable std::unique_ptr<pdfdrawing::Judging> judging_;
};

}  // namespace

PdfDocument::Read PdfDocument::fromBytes(std::span<const uint8_t> bytes) {
    PdfFirstPage::Read read = PdfFirstPage::read(bytes);
    // read answers an empty Read, with no clause, for empty bytes or a missing header, hence the
    // fallback wording.
    if (!read.page) return {nullptr, read.refusal.value_or("it is not a PDF")};
    if (auto refused = pdfdrawing::refusal(*read.page, 1)) return {nullptr, std::move(refused)};
    return {std::make_shared<FirstPageDocument>(std::move(read.page)), std::nullopt};
}

PdfDocument::Read PdfDocument::fromBytesJudgedMeanwhile(std::span<const uint8_t> bytes) {
    // The judge readies itself while the page is copied: its start is no
    // longer in the invoice's way.
    std::unique_ptr<pdfdrawing::ReadyJudge> ready;
    PdfFirstPage::Read read = PdfFirstPage::read(bytes, PdfFirstPage::Source::outside,
                                                 [&](int file) { ready = pdfdrawing::ReadyJudge::onFile(file, 1); });
    if (!read.page) return {nullptr, read.refusal.value_or("it is not a PDF")};
    // No judging verdict is checked here: callers must ask refusal() before showing the page.
    return {std::make_shared<FirstPageDocument>(std::move(read.page), true, std::move(ready)), std::nullopt};
}

std::shared_ptr<const PdfDocument> PdfDocument::fromOwnBytes(std::span<const uint8_t> bytes) {
    // Any refusal clause is dropped; callers only learn that there is no document.
    auto page = PdfFirstPage::read(bytes, PdfFirstPage::Source::ours).page;
    if (!page) return nullptr;
    return std::make_shared<FirstPageDocument>(std::move(page));
}
