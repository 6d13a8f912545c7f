// A ledger whose own invoice template has a scanned letterhead as its
// background (one image kept unfiltered, Exempel/Exempelbrevhuvud.h), of
// 12 and 48 MiB: every job reads the whole value. One iteration runs each
// job on each ledger once, side by side with the codec alone on the same
// body, so a busy machine slows both alike: our codec as a command of its
// own, as a decoder's command line runs (baselines/body_codec.cpp: one
// file read whole, decoded or encoded whole, the result written to
// another), the body decoded and then encoded again. Targets, at 48 MiB:
//   - `entry_vs_decode`: --latestEntry at most 1.5 times decoding the body
//     alone, its peak at most 3 times the value (`entry_peak_vs_value`);
//   - `import_vs_codec`: an import of one customer at most 3 times decoding
//     and encoding the body alone;
//   - `invoice_vs_entry`: --latestInvoice at most 4 times --latestEntry;
//   - `*_12_to_48`: each job at most 6 times as long on the 48 MiB ledger
//     as on the 12 MiB one (4 is linear).
// Each run is the second of two in a row (andraKörningen). A ratio is the
// median of the iterations' own, each taken between runs made moments
// apart, so a machine whose speed drifts during the benchmark moves both
// sides of it alike; a time is the median of its runs.
#include "Exempel/Exempelbokforing.h"
#include "Exempel/Exempelbrevhuvud.h"
#include "Fillagring.h"
#include "Plattform/Filer.h"
#include "Verktygskorning.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr size_t mebibyte = size_t(1) << 20;
constexpr size_t storlekar[] = {12, 48};

std::string namn(size_t mib) { return "brevhuvud" + std::to_string(mib) + ".bok"; }

const fs::path& arbetsmapp() {
    static const bänk::Arbetsmapp mapp("kontobok-letterhead", [](const fs::path& p) {
        for (size_t mib : storlekar) {
            Exempelval val;
            val.antalSkickadeFakturor = 12;
            val.bakgrund = skannatBrevhuvud(mib * mebibyte);
            writeFileSafely((p / namn(mib)).string(), byggExempelbokföring(val)->dataMedMellansteg(versionSomSkrivs));
        }
        const std::string kund = R"({"customers":[{"company":"Nya Kunden AB","name":"Eva Ny"}]})";
        writeFileSafely((p / "kund.json").string(), std::span(reinterpret_cast<const uint8_t*>(kund.data()), kund.size()));
    });
    return mapp.p;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double medianKvot(const std::vector<double>& täljare, const std::vector<double>& nämnare) {
    std::vector<double> kvoter;
    for (size_t i = 0; i < std::min(täljare.size(), nämnare.size()); ++i) kvoter.push_back(täljare[i] / nämnare[i]);
    return median(kvoter);
}

// Each command runs twice in a row and the second run is timed, `förbered`
// before each: on a virtual machine the pages a process gives back go to
// the host, and the next process to take as much waits for them again, so
// a command would otherwise pay for the one before it (an invoice after an
// import took 60 to 90 ms more, an entry after the encoder 25). Each run
// starts with what it writes removed, nothing left to write back to disk.
template <class Förbered, class Kör>
bänk::Körning andraKörningen(Förbered&& förbered, Kör&& kör) {
    bänk::Körning k;
    for (int i = 0; i < 2; ++i) {
        förbered();
        ::sync();
        k = kör();
    }
    return k;
}

void LetterheadJobs(benchmark::State& state) {
    const fs::path& p = arbetsmapp();
    std::map<std::string, std::vector<double>> tider;
    double toppVärde = 0;
    const fs::path kropp = p / "kropp", kodad = p / "kodad", kopia = p / "import.bok", ut = p / "ut";
    for (auto _ : state) {
        for (size_t mib : storlekar) {
            const std::string m = std::to_string(mib);
            const fs::path dokument = p / namn(mib);
            if (mib == 48) {
                const bänk::Körning avkodning = andraKörningen([&] { fs::remove(kropp); }, [&] {
                    return bänk::körProgrammet({BODY_CODEC_BINARY, "decode", dokument.string(), kropp.string()});
                });
                const bänk::Körning kodning = andraKörningen([&] { fs::remove(kodad); }, [&] {
                    return bänk::körProgrammet({BODY_CODEC_BINARY, "encode", kropp.string(), kodad.string()});
                });
                if (avkodning.status != 0 || kodning.status != 0) state.SkipWithError("the codec alone failed");
                tider["decode"].push_back(avkodning.sekunder);
                tider["codec"].push_back(avkodning.sekunder + kodning.sekunder);
            }
            const bänk::Körning post = andraKörningen([] {}, [&] {
                return bänk::körVerktyget({dokument.string(), "--latestEntry"}, {}, {}, p / "peak.txt");
            });
            const bänk::Körning import =
                andraKörningen([&] { fs::copy_file(dokument, kopia, fs::copy_options::overwrite_existing); },
                               [&] { return bänk::körVerktyget({kopia.string()}, p / "kund.json", {}, p / "peak.txt"); });
            const bänk::Körning faktura = andraKörningen(
                [&] {
                    fs::remove_all(ut);
                    fs::create_directories(ut);
                },
                [&] {
                    return bänk::körVerktyget({dokument.string(), "--latestInvoice"}, {}, {"TMPDIR=" + ut.string()},
                                              p / "peak.txt");
                });
            if (post.status != 0 || import.status != 0 || faktura.status != 0) state.SkipWithError("a job failed");
            tider["entry" + m].push_back(post.sekunder);
            tider["import" + m].push_back(import.sekunder);
            tider["invoice" + m].push_back(faktura.sekunder);
            if (mib == 48) toppVärde = std::max(toppVärde, post.toppbyte / double(48 * mebibyte));
        }
        state.SetIterationTime(median(tider["entry48"]));
    }
    const auto t = [&](const std::string& namn) { return median(tider[namn]); };
    const auto kvot = [&](const std::string& a, const std::string& b) { return medianKvot(tider[a], tider[b]); };
    state.counters["decode_ms"] = t("decode") * 1000;
    state.counters["entry_ms"] = t("entry48") * 1000;
    state.counters["import_ms"] = t("import48") * 1000;
    state.counters["invoice_ms"] = t("invoice48") * 1000;
    state.counters["entry_vs_decode"] = kvot("entry48", "decode");
    state.counters["entry_peak_vs_value"] = toppVärde;
    state.counters["import_vs_codec"] = kvot("import48", "codec");
    state.counters["invoice_vs_entry"] = kvot("invoice48", "entry48");
    for (const char* jobb : {"entry", "import", "invoice"})
        state.counters[std::string(jobb) + "_12_to_48"] = kvot(jobb + std::string("48"), jobb + std::string("12"));
}
BENCHMARK(LetterheadJobs)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

}  // namespace
