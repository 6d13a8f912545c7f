// The invoice module's entry on a ledger whose template's background, or
// whose logo, is a scanned page of megabytes.
#include "Allokeringar.h"
#include "Exempel/Exempelbokforing.h"
#include "Exempel/Exempelbrevhuvud.h"
#include "Modell/Bokforing.h"
#include "Modell/Fakturor/Faktura.h"
#include "Tidsbundna.h"
#include "Vyer/Fakturautskrift.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The page is copied out by a child into a memory file, and its streams go
// from there into the PDF as it is written: whatever its size, the heap the
// invoice takes in this process stays the same (a scanned letterhead was
// once copied a dozen times on its way). The child's own work, done here
// instead, takes a few times the page.
TEST(FakturautskriftCpu, AScannedPageOfMegabytesIsNotCopiedThroughTheHeap) {
    if (!testhjalp::allokeringarRäknas) GTEST_SKIP() << "the sanitizer keeps operator new";
    for (bool logotyp : {false, true}) {
        SCOPED_TRACE(logotyp ? "a logo" : "a background");
        uint64_t iBarnen[2] = {};
        for (size_t i : {0, 1}) {
            const size_t n = size_t(i == 0 ? 4 : 16) << 20;
            Exempelval val;
            val.antalSkickadeFakturor = 2;
            (logotyp ? val.logotyp : val.bakgrund) = skannatBrevhuvud(n);
            const auto bok = byggExempelbokföring(val);
            const Faktura& faktura = *senasteSkickadeFaktura(bok->skickadeFakturor);
            const auto skriv = [&] {
                size_t pdf = 0;
                std::vector<size_t> helVid;  // where the PDF was said to be whole
                Fakturautskrift utskrift;
                utskrift.pdf = [&](std::span<const uint8_t> bitar) { pdf += bitar.size(); };
                utskrift.pdfHel = [&] { helVid.push_back(pdf); };
                const uint64_t heap = testhjalp::allokeratUnder([&] { skrivFakturan(faktura, *bok, utskrift); });
                EXPECT_EQ(helVid, std::vector<size_t>{pdf});
                EXPECT_EQ(utskrift.fel, std::nullopt);
                EXPECT_EQ(utskrift.utelämnadLogotyp, std::nullopt);
                EXPECT_GT(pdf, n);
                return heap;
            };
            iBarnen[i] = skriv();
            testhjalp::IEgenProcess härInne;
            EXPECT_LE(skriv(), 4 * n) << n;
        }
        EXPECT_LT(iBarnen[1], iBarnen[0] + (size_t(1) << 20));
    }
}
