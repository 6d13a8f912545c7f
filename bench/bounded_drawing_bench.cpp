// What a heavy background or logo costs the latest-invoice job, the tool
// run as a user runs it: one process per iteration, its peak memory by
// /usr/bin/time (`peak_MiB`), its pages (`pages`). Goals:
//   - a background is held once per document: a background of 20 000
//     lines adds as much to an invoice of 60 pages as to one of one page
//     (within 20 ms; against the same invoice over a blank page);
//   - a background beyond the bound is refused with the "cannot be
//     loaded" error: an image of 20 000 x 20 000 pixels from its
//     dictionary, in under 0.5 s and 100 MiB; two million line operators
//     in a few kilobytes when drawing them has taken the judge's processor
//     time (3 s);
//   - a logo of 20 000 x 20 000 pixels is refused from its header, with a
//     warning, in under 0.5 s and 100 MiB; one of 12 000 x 12 000 pixels
//     is decoded for its frame in under 150 MiB;
//   - a PDF logo or background, whatever it holds, keeps the run within
//     512 MiB and 10 s, and the invoice (`pdf_KiB`) within the file's size
//     (`file_KiB`) and 64 KiB more than without it: a chain of 30 000
//     arrays (refused in under 0.5 s), meshes of 250 000 triangles or of
//     1 000 painted ten times or once, as a logo and, under a malformed
//     crop box, as a background of 40 pages (`accepted`: whether the judge
//     drew it within its limits on this machine), a background of 200 000
//     pages (read as its first page: the run costs what loading the 45 MB
//     document costs), a logo whose cross-reference table claims ten
//     million objects in 460 KB (its reader stopped at 256 MiB, in under
//     3 s);
//   - a background whose page draws 20 000 images of one pixel, each its
//     own object, costs at most 6 times one of 5 000: each stream of the
//     page is found in its copy at the cost of a look-up;
//   - a logo is read once per run: one that takes a second to read costs
//     a run the same (within 50 ms) in 40 fields of a user template as in
//     one.
#include "Plattform/Filer.h"
#include "TungaBilder.h"
#include "Verktygskorning.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <map>

namespace {

namespace fs = std::filesystem;

const fs::path& arbetsmapp() {
    static const bänk::Arbetsmapp mapp("kontobok-bench-bilder");
    return mapp.p;
}

// Items that fill this many pages of the example's user template.
int64_t posterFör(int sidor) { return sidor == 1 ? 3 : int64_t(sidor) * 16 - 8; }

// The document of that name, written once.
fs::path dokument(const std::string& namn, const std::function<Bytes()>& gör) {
    static std::map<std::string, fs::path> gjorda;
    auto& fil = gjorda[namn];
    if (fil.empty()) {
        fil = arbetsmapp() / (namn + ".bok");
        writeFileSafely(fil.string(), gör());
    }
    return fil;
}

int sidorI(const fs::path& pdf) {
    const Bytes b = readWholeFile(pdf.string());
    const std::string text(b.begin(), b.end());
    int sidor = 0;
    for (size_t i = text.find("/Type /Page"); i != std::string::npos; i = text.find("/Type /Page", i + 1))
        if (i + 11 < text.size() && text[i + 11] != 's') ++sidor;
    return sidor;
}

// Runs the job on the document, expecting `status` (or any); `filbyte` is the size
// of the logo or background it holds.
void mät(benchmark::State& state, const fs::path& fil, std::optional<int> status, size_t filbyte = 0) {
    const fs::path ut = arbetsmapp() / "tmp";
    fs::create_directories(ut);
    bänk::senasteFakturanIVerktyget(state, fil, ut, status);
    int sidor = 0;
    double storlek = 0;
    for (const auto& e : fs::directory_iterator(ut)) {
        sidor = sidorI(e.path());
        storlek = double(fs::file_size(e.path()));
    }
    state.counters["pages"] = sidor;
    state.counters["pdf_KiB"] = storlek / 1024;
    if (filbyte) state.counters["file_KiB"] = double(filbyte) / 1024;
    fs::remove_all(ut);
}

// A document with this PDF as the logo or as the background, and its size.
struct Pdfdokument {
    fs::path fil;
    size_t pdfbyte = 0;
};
Pdfdokument pdfdokument(const std::string& namn, const std::function<Bytes()>& gör, bool somBakgrund,
                        int64_t poster) {
    static std::map<std::string, size_t> storlekar;
    const fs::path fil = dokument(namn, [&] {
        Bytes pdf = gör();
        storlekar[namn] = pdf.size();
        return somBakgrund ? bänk::tunga::dokument(std::move(pdf), std::nullopt, poster)
                           : bänk::tunga::dokument(std::nullopt, std::move(pdf), poster);
    });
    return {fil, storlekar[namn]};
}

// Arguments: pages, and lines of the background (0: a blank page).
void BackgroundHeldOncePerDocument(benchmark::State& state) {
    const int sidor = int(state.range(0)), streck = int(state.range(1));
    mät(state, dokument("streck-" + std::to_string(sidor) + "-" + std::to_string(streck), [&] {
            return bänk::tunga::dokument(bänk::tunga::bakgrundMedStreck(streck), std::nullopt, posterFör(sidor));
        }), 0);
}
BENCHMARK(BackgroundHeldOncePerDocument)
    ->ArgsProduct({{1, 60}, {0, 20'000}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

void BackgroundWithAnImageOf20000SquareRefused(benchmark::State& state) {
    mät(state, dokument("bild-20000", [] {
            return bänk::tunga::dokument(bänk::tunga::bakgrundMedBild(20'000), std::nullopt, posterFör(60));
        }), 1);
}
BENCHMARK(BackgroundWithAnImageOf20000SquareRefused)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BackgroundOfTwoMillionLinesRefused(benchmark::State& state) {
    mät(state, dokument("linjer", [] {
            return bänk::tunga::dokument(bänk::tunga::bakgrundMedLinjer(2'000'000), std::nullopt, posterFör(3));
        }), 1);
}
BENCHMARK(BackgroundOfTwoMillionLinesRefused)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void LogoOf20000SquareRefused(benchmark::State& state) {
    mät(state, dokument("logo-20000", [] { return bänk::tunga::dokument(std::nullopt, bänk::tunga::png(20'000), 3); }),
        0);
}
BENCHMARK(LogoOf20000SquareRefused)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void LogoOf12000SquareDecodedForItsFrame(benchmark::State& state) {
    mät(state, dokument("logo-12000", [] { return bänk::tunga::dokument(std::nullopt, bänk::tunga::png(12'000), 3); }),
        0);
}
BENCHMARK(LogoOf12000SquareDecodedForItsFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void ChainOf30000ArraysRefused(benchmark::State& state) {
    const bool bakgrund = state.range(0);
    const auto d = pdfdokument(bakgrund ? "kedja-bakgrund" : "kedja-logo",
                               [] { return testhjalp::chainedArraysPdf(30'000); }, bakgrund, 3);
    mät(state, d.fil, bakgrund ? 1 : 0, d.pdfbyte);
}
BENCHMARK(ChainOf30000ArraysRefused)->ArgName("background")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)
    ->UseManualTime()->Iterations(3);

// Arguments: thousands of triangles, times painted, and whether the mesh
// is a background (of 40 pages, under a malformed crop box) rather than a
// logo.
void MeshPainted(benchmark::State& state) {
    const int trianglar = int(state.range(0)) * 1000, gånger = int(state.range(1));
    const bool bakgrund = state.range(2);
    const auto d = pdfdokument((bakgrund ? "nät-bakgrund-" : "nät-logo-") + std::to_string(trianglar) + "-" +
                                   std::to_string(gånger),
                               [&] { return bänk::tunga::pdfMedNät(trianglar, gånger, bakgrund ? "0 0 595" : ""); },
                               bakgrund, posterFör(40));
    // Whether the judge draws it within its limits depends on the machine:
    // any status, and `accepted` says which (a refused background cannot
    // be loaded, a refused logo is left out).
    mät(state, d.fil, std::nullopt, d.pdfbyte);
}
BENCHMARK(MeshPainted)->ArgNames({"kilotriangles", "times", "background"})
    ->ArgsProduct({{1, 250}, {1, 10}, {0, 1}})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BackgroundOf200000Pages(benchmark::State& state) {
    const auto d = pdfdokument("sidor", [] { return bänk::tunga::bakgrundMedSidor(200'000); }, true, 3);
    mät(state, d.fil, 0, d.pdfbyte);
}
BENCHMARK(BackgroundOf200000Pages)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BackgroundOfManyImages(benchmark::State& state) {
    const int bilder = int(state.range(0));
    const auto d = pdfdokument("bilder-" + std::to_string(bilder), [&] { return bänk::tunga::bakgrundMedBilder(bilder); },
                               true, 3);
    mät(state, d.fil, 0, d.pdfbyte);
}
BENCHMARK(BackgroundOfManyImages)->ArgName("images")->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)
    ->UseManualTime()->Iterations(3);

void LogoClaimingTenMillionObjects(benchmark::State& state) {
    const auto d = pdfdokument("xref-logo", [] { return testhjalp::xrefClaimingPdf(10'000'000); }, false, 3);
    mät(state, d.fil, 0, d.pdfbyte);
}
BENCHMARK(LogoClaimingTenMillionObjects)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A logo that takes about a second to read (its cross-reference table
// claims a million and a half objects), shown in 1 field of the user
// template (over a blank page) or in 40: read once, it costs the run the
// same either way.
void SlowLogoInFields(benchmark::State& state) {
    const int fält = int(state.range(0));
    mät(state, dokument("långsam-logo-" + std::to_string(fält), [&] {
            return bänk::tunga::dokument(bänk::tunga::bakgrundMedStreck(0), testhjalp::xrefClaimingPdf(2'700'000), 3,
                                         fält);
        }), 0);
}
BENCHMARK(SlowLogoInFields)->ArgName("fields")->Arg(1)->Arg(40)->Unit(benchmark::kMillisecond)->UseManualTime()
    ->Iterations(3);

}  // namespace
