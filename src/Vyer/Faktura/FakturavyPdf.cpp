// The PDF document: every page drawn as on screen, under the document's
// title, author and creator.
#include "Vyer/Faktura/Fakturavy.h"

#include "Modell/Fakturor/Fakturaliknande.h"
#include "Plattform/Application.h"
#include "Plattform/Lokalisering.h"
#include "Plattform/Ritning/PdfWriter.h"
#include "Plattform/UserAccount.h"

namespace {

// Replaces only the first "%@" in the format with the number, so "Invoice #%@" and "17" give
// "Invoice #17"; a format without "%@" comes back unchanged.
std::string medNummer(std::string format, const std::string& nummer) {
    if (size_t plats = format.find("%@"); plats != std::string::npos) format.replace(plats, 2, nummer);
    return format;
}

}  // namespace

// Gathers the whole PDF in memory through the streaming overload, then moves the bytes out.
std::vector<uint8_t> Fakturavy::pdf() const {
    GatheringSink samlad;
    pdf(samlad);
    return std::move(samlad.bytes);
}

void Fakturavy::pdf(ByteSink& ut) const {
    const std::string nummer = f.nummer();
    const std::string fel = "Invoice " + nummer + " cannot be laid out: ";
    // An empty document would pass for an invoice; a background that did
    // not load would leave white text on white.
    if (saknadBakgrund)
        throw Layoutfel(fel + "its background " + *saknadBakgrund + " cannot be loaded" +
                        (varförBakgrundSaknas ? ": " + *varförBakgrundSaknas : "") + ".");
    try {
        ritadPdf(fel, ut);
        // Reached only when ritadPdf returned without throwing, so the sink is told the document
        // is whole only after the writer has finished it.
        ut.whole();
    } catch (...) {
        // A background refusal found here throws its own Layoutfel in place of the drawing error;
        // otherwise the original exception goes on.
        kontrolleraBakgrunden();
        throw;
    }
    // Checked again after success: a background refused while drawing still makes the call throw,
    // even though the sink was already told the PDF is whole.
    kontrolleraBakgrunden();
}

void Fakturavy::kontrolleraBakgrunden() const {
    // Without a background there is nothing to judge; with one, a reason from refusal() becomes
    // the error.
    if (!bakgrund) return;
    if (const std::optional<std::string> varför = bakgrund->refusal())
        throw Layoutfel("Invoice " + f.nummer() + " cannot be laid out: its background " + bakgrundensNamn +
                        " cannot be loaded: " + *varför + ".");
}

void Fakturavy::ritadPdf(const std::string& fel, ByteSink& ut) const {
    // With no page, a missing font is named in preference to the general message.
    if (antalSidor() == 0) {
        if (saknatTypsnitt) throw Layoutfel(fel + "the font " + *saknatTypsnitt + " is missing.");
        throw Layoutfel(fel + "its layout gives no page.");
    }

    PdfWriter skrivare({.title = medNummer(lokaliseradSträng("Invoice #%@"), f.nummer()),
                        .author = fullUserName(),
                        .creator = std::string(applicationName()) + " " + std::string(applicationVersion()),
                        .creationDate = std::nullopt});
    // Every page takes the size of a single page's frame.
    const Size storlek = ramFörEnSida().size();
    // Pages are numbered from 1 up to antalSidor() inclusive, and each beginPage is closed by
    // endPage before the next one starts.
    for (int sida = 1; sida <= antalSidor(); ++sida) {
        ritaSida(skrivare.beginPage(storlek), sida);
        skrivare.endPage();
    }
    skrivare.finish(ut);
}
