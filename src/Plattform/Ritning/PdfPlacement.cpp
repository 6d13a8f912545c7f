#include "Plattform/Ritning/PdfPlacement.h"

#include "Plattform/Ritning/PdfObjectCopy.h"
#include "Plattform/Ritning/PdfPageTree.h"
#include "Plattform/Ritning/QpdfMemory.h"
#include "Plattform/Ritning/QpdfSplice.h"

#include <qpdf/Buffer.hh>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace {

// For each placement, the images of the document that stand for it.
std::vector<std::vector<QPDFObjectHandle>> standIns(QPDF& document,
                                                    const std::vector<pdfplacement::Placement>& placements) {
    std::vector<std::vector<QPDFObjectHandle>> found(placements.size());
    for (QPDFObjectHandle o : document.getAllObjects()) {
        if (!o.isStream()) continue;
        QPDFObjectHandle dict = o.getDict();
        // A stand-in is a JPEG of one pixel: a photograph the drawing put
        // in is passed over unread.
        if (!dict.getKey("/Subtype").isNameAndEquals("/Image") || !dict.getKey("/Filter").isNameAndEquals("/DCTDecode") ||
            !dict.getKey("/Width").isInteger() || dict.getKey("/Width").getIntValue() != 1 ||
            !dict.getKey("/Height").isInteger() || dict.getKey("/Height").getIntValue() != 1)
            continue;
        std::shared_ptr<Buffer> data = o.getRawStreamData();
        const std::string_view bytes(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
        for (size_t i = 0; i < placements.size(); ++i)
            if (bytes.find(placements[i].marker) != std::string_view::npos) found[i].push_back(o);
    }
    return found;
}

QPDFObjectHandle real(double v) { return QPDFObjectHandle::newReal(v, 10); }

// A stream below this size costs qpdf's writer little to gather.
constexpr size_t largeStream = size_t(64) << 10;

// Turns each image into a form of the page, whose PDF was read from
// `bytes`. The page's PDF must stay open until the document is written,
// which reads its streams, whole from `bytes` where they lie so. Gives the
// large streams that lie so, to be written without qpdf holding them.
std::vector<qpdfmemory::StreamInMemory> place(QPDF& document, QPDF& page, std::string_view bytes,
                                           const std::vector<QPDFObjectHandle>& images) {
    std::optional<pdfpagetree::FirstPage> first = pdfpagetree::firstPage(page);
    if (!first) throw std::runtime_error("a placed page is gone");
    const std::optional<pdfpagetree::Box> box = pdfpagetree::mediaBox(*first);
    QPDFObjectHandle contents = first->page.getKey("/Contents");
    if (!box || !contents.isStream()) throw std::runtime_error("a placed page is damaged");

    const qpdfmemory::StoredDataFinder find(bytes, page);
    const StoredDataLocator locate = [&find](QPDFObjectHandle stream) { return find(stream); };
    PdfObjectCopy copy(document, locate);
    QPDFObjectHandle resources = copy.copied(first->resources), group = copy.copied(first->page.getKey("/Group"));
    QPDFObjectHandle filter = copy.copied(contents.getDict().getKey("/Filter")),
                     parameters = copy.copied(contents.getDict().getKey("/DecodeParms"));
    const std::optional<std::string_view> inMemory = locate(contents);
    const auto content = storedData(contents, inMemory);
    std::vector<qpdfmemory::StreamInMemory> large;
    for (const qpdfmemory::StreamInMemory& s : copy.inMemory())
        if (s.data.size() >= largeStream) large.push_back(s);
    for (QPDFObjectHandle image : images) {
        QPDFObjectHandle form = QPDFObjectHandle::newDictionary();
        form.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
        form.replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
        form.replaceKey("/BBox", QPDFObjectHandle::newFromRectangle(
                                     QPDFObjectHandle::Rectangle(box->llx, box->lly, box->urx, box->ury)));
        // The box onto the unit square the image filled, y upward as in an
        // image's space.
        form.replaceKey("/Matrix", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
                                       real(1 / box->width()), real(0), real(0), real(1 / box->height()),
                                       real(-box->llx / box->width()), real(-box->lly / box->height())}));
        if (resources.isDictionary()) form.replaceKey("/Resources", resources);
        if (group.isDictionary()) form.replaceKey("/Group", group);
        image.replaceDict(form);
        image.replaceStreamData(content, filter, parameters);
        if (inMemory && inMemory->size() >= largeStream) large.push_back({image, *inMemory});
    }
    return large;
}

}  // namespace

void pdfplacement::apply(const std::vector<uint8_t>& bytes, const std::vector<Placement>& placements,
                         const Output& out) {
    QPDF document;
    qpdfmemory::opened(document, "document", reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const std::vector<std::vector<QPDFObjectHandle>> images = standIns(document, placements);
    std::vector<std::unique_ptr<QPDF>> pages;
    std::vector<qpdfmemory::StreamInMemory> large;
    for (size_t i = 0; i < placements.size(); ++i) {
        if (images[i].empty()) continue;
        const std::string_view page = placements[i].page;
        QPDF& pdf = *pages.emplace_back(std::make_unique<QPDF>());
        const std::vector<qpdfmemory::StreamInMemory> placed =
            place(document, qpdfmemory::opened(pdf, "page", page.data(), page.size()), page, images[i]);
        large.insert(large.end(), placed.begin(), placed.end());
    }
    qpdfmemory::writeWithLarge(document, out, large);
}
