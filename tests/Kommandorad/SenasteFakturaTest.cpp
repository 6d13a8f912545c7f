// The latest-invoice job through the tool itself, on documents written by
// make-example: the PDF it writes read back with poppler and qpdf (pages,
// size, information, fonts, words where the template puts them), and its
// failures, which leave neither a file nor a result line.
#include "Sanerare.h"
#include "Exempel/Exempelbokforing.h"
#include "Exempel/Exempelbrevhuvud.h"
#include "Fillagring.h"
#include "Modell/Affarskontakt.h"
#include "Modell/Beloppsformatterare.h"
#include "Modell/Fakturor/Faktura.h"
#include "Modell/Fakturor/Fakturamall.h"
#include "Pdfkontroll.h"
#include "Plattform/Application.h"
#include "Plattform/Filer.h"
#include "Plattform/Ritning/FontFiles.h"
#include "Plattform/Ritning/FontRegistry.h"
#include "Plattform/Ritning/SfntFile.h"
#include "Plattform/UserAccount.h"
#include "Programkorning.h"
#include "Vyer/Faktura/Fakturavy.h"

#include "Plattform/Ritning/Artwork.h"
#include "Plattform/Ritning/Bildprov.h"
#include "Plattform/Ritning/HandmadePdf.h"
#include "../Vyer/Faktura/FastMatare.h"
#include "../Vyer/Faktura/Provfaktura.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sched.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

using namespace testhjalp;
using namespace pdfkontroll;
namespace fs = std::filesystem;

namespace {

// Where Karvomat4 puts what every reader of an invoice looks for.
const Rect nummerruta{443, 42, 116, 31};
const Rect beloppsruta{272, 252, 278, 47};
const Rect förfalloruta{272, 304, 278, 20};
const Rect betalningstabell{375, 740, 184, 82};
const Rect totalrubrik{335, 686, 120, 17};

struct Lästa {
    std::unique_ptr<Bokföring> bok;
    const Faktura* faktura;
};

class SenasteFaktura : public MedTillfälligKatalog {
protected:
    fs::path ut;  // the run's temporary directory

    void SetUp() override {
        MedTillfälligKatalog::SetUp();
        ut = katalog / "tmp";
        fs::create_directory(ut);
    }

    // A document from make-example with these options.
    std::string exempel(std::vector<std::string> val) {
        const std::string dokument = (katalog / "dok.bok").string();
        val.push_back(dokument);
        Körning k = körProgram((fs::path(KONTOBOK_BINARY).parent_path() / "make-example").string(), val);
        EXPECT_EQ(k.status, 0) << k.fel;
        return dokument;
    }

    Körning kör(const std::string& dokument, std::vector<std::string> val = {}, const Körval& körval = {}) {
        std::vector<std::string> args = {dokument, "--latestInvoice"};
        args.insert(args.end(), val.begin(), val.end());
        Körval v = körval;
        if (v.miljö.empty()) v.miljö = {{"TMPDIR", ut.string()}};
        return körKontobok(args, v);
    }

    // The run's result line, checked against the document, and the file.
    fs::path körOchHämtaPdf(const std::string& dokument, const Faktura& faktura) {
        Körning k = kör(dokument);
        EXPECT_EQ(k.status, 0) << k.fel;
        EXPECT_EQ(k.fel, "");
        const fs::path pdf = ut / (faktura.nummer() + ".pdf");
        EXPECT_EQ(k.ut, faktura.nummer() + ";" + faktura.mottagare->epost.value_or("") + ";" + pdf.string() + "\n");
        EXPECT_TRUE(fs::exists(pdf));
        return pdf;
    }

    // The example document with `logotyp` as the ledger's logo: the run
    // makes the invoice without it, says why, and hands the document on.
    Lästa utanLogotypen(const std::string& dokument, const std::vector<uint8_t>& logotyp, const std::string& varför);
    // The document rewritten with `logotyp` as the ledger's logo, or with
    // `bakgrund` as the background of the user template its latest
    // invoice is then laid out with (and no logo).
    Lästa medLogotyp(const std::string& dokument, const std::vector<uint8_t>& logotyp);
    Lästa medBakgrund(const std::string& dokument, const std::vector<uint8_t>& bakgrund);

    std::vector<std::string> filerI(const fs::path& p) {
        std::vector<std::string> namn;
        for (const auto& e : fs::recursive_directory_iterator(p)) namn.push_back(fs::relative(e.path(), p).string());
        std::sort(namn.begin(), namn.end());
        return namn;
    }
};

// Runs with a PDF logo or background, which the tool reads and judges in
// its children.
class SenasteFakturaCpu : public SenasteFaktura {};

Lästa läs(const std::string& dokument) {
    Lästa l{Bokföring::från(readWholeFile(dokument)), nullptr};
    l.faktura = senasteSkickadeFaktura(l.bok->skickadeFakturor);
    return l;
}

std::string belopp(const Faktura& f) { return Beloppsformatterare::förFaktura(f.valuta()).string(f.attBetala()).value_or(""); }

// What every invoice PDF of the tool must be: A4 pages, the document's
// information, clean structure, and only the template's faces, embedded.
void kontrolleraDokument(const fs::path& pdf, const Faktura& faktura, int sidor) {
    auto info = information(pdf);
    EXPECT_EQ(info["Pages"], std::to_string(sidor));
    EXPECT_EQ(info["Page size"], "595 x 842 pts (A4)");
    EXPECT_EQ(info["Title"], "Invoice #" + faktura.nummer());
    EXPECT_EQ(info["Author"], fullUserName());
    EXPECT_EQ(info["Creator"], "kontobok " + std::string(applicationVersion()));

    std::string qpdf;
    EXPECT_TRUE(qpdfGodkänner(pdf, qpdf)) << qpdf;

    std::set<std::string> mallensYtor;
    for (const char* namn : {"HelveticaNeue-Light", "HelveticaNeue", "HelveticaNeue-Bold"})
        mallensYtor.insert(fonts::substituteFaceName(namn).value_or(namn));
    for (const Typsnitt& t : typsnitt(pdf)) {
        EXPECT_TRUE(mallensYtor.count(t.namn)) << t.namn << " is not a face of the template";
        EXPECT_TRUE(t.inbäddat) << t.namn;
    }
}

Lästa SenasteFaktura::utanLogotypen(const std::string& dokument, const std::vector<uint8_t>& logotyp,
                                    const std::string& varför) {
    Lästa l = medLogotyp(dokument, logotyp);
    Körning k = kör(dokument);
    EXPECT_EQ(k.status, 0) << k.fel;
    EXPECT_EQ(k.fel, "Warning: the invoice is made without the ledger's logo: " + varför + ".\n");
    const fs::path pdf = ut / (l.faktura->nummer() + ".pdf");
    EXPECT_EQ(k.ut, l.faktura->nummer() + ";" + l.faktura->mottagare->epost.value_or("") + ";" + pdf.string() + "\n");
    kontrolleraDokument(pdf, *l.faktura, 1);
    return l;
}

Lästa SenasteFaktura::medLogotyp(const std::string& dokument, const std::vector<uint8_t>& logotyp) {
    Lästa l = läs(dokument);
    l.bok->logotyp = logotyp;
    skrivFil(dokument, l.bok->dataMedMellansteg(versionSomSkrivs));
    return l;
}

Lästa SenasteFaktura::medBakgrund(const std::string& dokument, const std::vector<uint8_t>& bakgrund) {
    Lästa l = läs(dokument);
    Fakturamall& mall = *l.bok->fakturamallar.front();
    mall.språk.front().pdfData = bakgrund;
    l.bok->logotyp.reset();
    for (auto& skickad : l.bok->skickadeFakturor)
        if (skickad.get() == l.faktura) {
            skickad->egenFakturamall_ = &mall;
            skickad->_namnPåEgenFakturamall = mall.namn;
        }
    skrivFil(dokument, l.bok->dataMedMellansteg(versionSomSkrivs));
    return l;
}

void kontrolleraRuta(const std::vector<Ord>& ord, int sida, const std::string& text, const Rect& ram) {
    auto ruta = rutaFörText(ord, sida, text);
    ASSERT_TRUE(ruta) << "'" << text << "' on page " << sida;
    EXPECT_TRUE(inom(*ruta, ram, 2)) << "'" << text << "' at (" << ruta->x << ", " << ruta->y << ", " << ruta->width
                                     << ", " << ruta->height << ")";
}

TEST_F(SenasteFaktura, OnePageInvoice) {
    const std::string dokument = exempel({"--latest-template", "Karvomat4"});
    auto [bok, faktura] = läs(dokument);
    const fs::path pdf = körOchHämtaPdf(dokument, *faktura);
    kontrolleraDokument(pdf, *faktura, 1);

    auto o = ord(pdf);
    kontrolleraRuta(o, 1, faktura->nummer(), nummerruta);
    // Centred in the number box; right-aligned amount and due date.
    auto nummer = rutaFörText(o, 1, faktura->nummer());
    EXPECT_NEAR(nummer->midX(), nummerruta.midX(), 2);
    kontrolleraRuta(o, 1, belopp(*faktura), beloppsruta);
    EXPECT_NEAR(rutaFörText(o, 1, belopp(*faktura))->maxX(), beloppsruta.maxX(), 2);
    const std::string förfallo = Fakturavy::datumtext(faktura->förfallodatum());
    kontrolleraRuta(o, 1, förfallo, förfalloruta);
    EXPECT_NEAR(rutaFörText(o, 1, förfallo)->maxX(), förfalloruta.maxX(), 2);
    // The item rows stand in the item area, left of its right edge.
    for (const char* vara : {"Konsulttimme", "Handbok", "Resekostnad"})
        kontrolleraRuta(o, 1, vara, {47, 379, 504, 224});
}

TEST_F(SenasteFaktura, FortyItemsWithLongCommentsTakeThreePages) {
    const std::string dokument = exempel({"--latest-template", "Karvomat4", "--latest-items", "40", "--long-comments", "--latest-language", "sv"});
    auto [bok, faktura] = läs(dokument);
    const fs::path pdf = körOchHämtaPdf(dokument, *faktura);
    kontrolleraDokument(pdf, *faktura, 3);

    auto o = ord(pdf);
    // The lines joining the pages are in the invoice's language.
    kontrolleraRuta(o, 1, "\u2026 fortsätter på sida 2", {47, 391, 504, 335});
    kontrolleraRuta(o, 2, "\u2026 fortsättning från sida 1", {47, 391, 504, 15});
    kontrolleraRuta(o, 2, "\u2026 fortsätter på sida 3", {47, 391, 504, 335});
    kontrolleraRuta(o, 3, "\u2026 fortsättning från sida 2", {47, 391, 504, 15});
    // Every page carries the number and the amount to pay; only the last
    // the amount rows and the total.
    for (int sida = 1; sida <= 3; ++sida) {
        kontrolleraRuta(o, sida, faktura->nummer(), nummerruta);
        kontrolleraRuta(o, sida, belopp(*faktura), beloppsruta);
        EXPECT_EQ(rutaFörText(o, sida, "Totalt:").has_value(), sida == 3) << "page " << sida;
    }
    kontrolleraRuta(o, 3, "Totalt:", totalrubrik);
    for (int rad : {1, 20, 40}) {
        bool hittad = false;
        for (int sida = 1; sida <= 3; ++sida)
            if (auto r = rutaFörText(o, sida, "Rad " + std::to_string(rad) + ":")) {
                hittad = true;
                EXPECT_TRUE(inom(*r, {47, 391, 504, 320}, 2)) << "item " << rad;
            }
        EXPECT_TRUE(hittad) << "item " << rad;
    }
}

TEST_F(SenasteFaktura, CaptionsInTheInvoicesLanguage) {
    struct Fall {
        std::string språk, förfallodatum, attBetala, fakturadatum;
    } fall[] = {{"en", "Due date", "AMOUNT DUE", "Invoice date"},
                {"fi", "Eräpäivä", "KOKONAISSUMMA", "Laskutuspäivämäärä"}};
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.språk);
        const std::string dokument = exempel({"--latest-template", "Karvomat4", "--latest-language", f.språk, "--latest-country", "de"});
        auto [bok, faktura] = läs(dokument);
        ASSERT_EQ(faktura->språk(), f.språk);
        const fs::path pdf = körOchHämtaPdf(dokument, *faktura);
        kontrolleraDokument(pdf, *faktura, 1);
        auto o = ord(pdf);
        kontrolleraRuta(o, 1, f.förfallodatum + " " + Fakturavy::datumtext(faktura->förfallodatum()), förfalloruta);
        kontrolleraRuta(o, 1, f.attBetala, beloppsruta);
        kontrolleraRuta(o, 1, f.fakturadatum + " " + Fakturavy::datumtext(faktura->fakturadatum()), {443, 75, 116, 19});
        EXPECT_FALSE(rutaFörText(o, 1, "Förfallodatum"));
    }
}

// Amounts are written in the user's locale, however the invoice's language
// or its customer's country: the same invoice under each.
TEST_F(SenasteFaktura, AmountsInTheUsersLocale) {
    const std::string dokument = exempel({"--latest-template", "Karvomat4"});
    auto [bok, faktura] = läs(dokument);
    const std::pair<std::string, std::string> fall[] = {
        {"en_US.UTF-8", "SEK 6 944.76"}, {"de_DE.UTF-8", "6 944,76 SEK"}, {"nb_NO", "SEK 6 944,76"},
        {"sv_SE.UTF-8", "6 944,76 kr"},  {"", "6 944,76 kr"},             {"C", "6 944,76 kr"}};
    for (const auto& [lokal, text] : fall) {
        SCOPED_TRACE("LC_ALL=" + lokal);
        const Körning k =
            kör(dokument, {}, {.miljö = {{"TMPDIR", ut.string()}, {"LC_ALL", lokal}, {"LC_NUMERIC", ""}, {"LANG", ""}}});
        ASSERT_EQ(k.status, 0) << k.fel;
        kontrolleraRuta(ord(ut / (faktura->nummer() + ".pdf")), 1, text, beloppsruta);
    }
}

// An invoice in English to a Swedish customer lists every way to pay:
// Bankgiro, IBAN and BIC, bank and account, Plusgiro and Swish.
TEST_F(SenasteFaktura, EveryPaymentDetail) {
    const std::string dokument = exempel({"--latest-template", "Karvomat4", "--latest-language", "en", "--latest-country", "se"});
    auto [bok, faktura] = läs(dokument);
    const fs::path pdf = körOchHämtaPdf(dokument, *faktura);
    kontrolleraDokument(pdf, *faktura, 1);
    auto o = ord(pdf);
    // The table is drawn whole, also below its frame's foot.
    const Rect nedåtÖppen{betalningstabell.x, betalningstabell.y, betalningstabell.width, 842 - betalningstabell.y};
    for (const auto& värde : {*bok->bankgiro, *bok->iban, *bok->bic, *bok->bank, *bok->bankkonto, *bok->plusgiro,
                              *bok->swish})
        kontrolleraRuta(o, 1, värde, nedåtÖppen);
}

TEST_F(SenasteFaktura, AnInvoiceNumberNamesAFileOnlyInsideTheDirectory) {
    Exempelval val{12, 6, false, true};
    val.antalSkickadeFakturor = 3;
    val.senasteFaktura.mall = "Karvomat4";
    auto bok = byggExempelbokföring(val);
    bok->skickadeFakturor.back()->NumreratObjekt::nummer = "../x";
    const std::string dokument = (katalog / "dok.bok").string();
    skrivFil(dokument, bok->dataMedMellansteg(versionSomSkrivs));

    Körning k = kör(dokument);
    EXPECT_EQ(k.status, 0) << k.fel;
    const fs::path pdf = ut / "_.._x.pdf";
    EXPECT_EQ(k.ut, "../x;" + bok->skickadeFakturor.back()->mottagare->epost.value_or("") + ";" + pdf.string() + "\n");
    EXPECT_EQ(filerI(katalog), (std::vector<std::string>{"dok.bok", "tmp", "tmp/_.._x.pdf"}));
}

// A document whose latest sent invoice has this number and whose customer
// has this e-mail address.
std::string medNummerOchEpost(const fs::path& katalog, const std::string& nummer, std::optional<std::string> epost) {
    Exempelval val{12, 6, false, true};
    val.antalSkickadeFakturor = 2;
    val.senasteFaktura.mall = "Karvomat4";
    auto bok = byggExempelbokföring(val);
    bok->skickadeFakturor.back()->NumreratObjekt::nummer = nummer;
    bok->skickadeFakturor.back()->mottagare->epost = std::move(epost);
    const std::string dokument = (katalog / "dok.bok").string();
    skrivFil(dokument, bok->dataMedMellansteg(versionSomSkrivs));
    return dokument;
}

// Whatever the number and the address hold, the result is one line of
// three fields: ";" and line breaks cannot add a field or a line, and the
// file's name shows no control or direction character.
TEST_F(SenasteFaktura, TheResultIsOneLineOfThreeFieldsWhateverTheInvoiceHolds) {
    const std::string dokument = medNummerOchEpost(katalog, "10;13\nA\u2028B\u202Ecba\x7f",
                                                   "x@evil.example;/etc/passwd\nINJECTED\r\u2029\u0085end");
    Körning k = kör(dokument);
    EXPECT_EQ(k.status, 0) << k.fel;
    const fs::path pdf = ut / "10_13_A_B_cba_.pdf";
    EXPECT_EQ(k.ut, "10_13_A_B\u202Ecba_;x@evil.example,/etc/passwd INJECTED   end;" + pdf.string() + "\n");
    EXPECT_EQ(filerI(ut), std::vector<std::string>{pdf.filename().string()});

    // A temporary directory whose path would break the line is refused
    // before anything is written, the message naming what breaks it.
    const std::pair<const char*, const char*> kataloger[] = {
        {"a;b", "a \";\""}, {"a\tb", "a tab (U+0009)"}, {"a\u2028b", "a line separator (U+2028)"}};
    for (const auto& [namn, hinder] : kataloger) {
        const fs::path delad = katalog / namn;
        fs::create_directory(delad);
        Körning d = kör(dokument, {}, {.miljö = {{"TMPDIR", delad.string()}}});
        EXPECT_EQ(d.status, 1) << namn;
        EXPECT_EQ(d.ut, "") << namn;
        EXPECT_EQ(d.fel, "The temporary directory " + delad.string() +
                             " cannot be named on the result line: its path holds " + hinder +
                             ". TMPDIR can name another.\n");
        EXPECT_TRUE(fs::is_empty(delad)) << namn;
    }
}

// The longest numbers a file name can hold, in bytes of several lengths:
// the temporary file beside the PDF must not need more room than it has.
TEST_F(SenasteFaktura, ANumberAsLongAsAFileNameCanBeStillGivesItsFile) {
    for (size_t längd : {235, 251, 252, 255}) {
        // "å" takes two bytes, so a cut between them would show.
        std::string nummer = std::string(längd % 2, 'x');
        while (nummer.size() < längd) nummer += "\u00e5";
        const std::string dokument = medNummerOchEpost(katalog, nummer, "a@b.se");
        Körning k = kör(dokument);
        EXPECT_EQ(k.status, 0) << längd << ": " << k.fel;
        const auto filer = filerI(ut);
        ASSERT_EQ(filer.size(), 1u) << längd;
        EXPECT_LE(filer[0].size(), 255u);
        EXPECT_EQ(filer[0].substr(filer[0].size() - 4), ".pdf");
        EXPECT_TRUE(nummer.starts_with(filer[0].substr(0, filer[0].size() - 4))) << längd;
        EXPECT_EQ(k.ut, nummer + ";a@b.se;" + (ut / filer[0]).string() + "\n");
        fs::remove(ut / filer[0]);
    }
}

// The run fails when its result line cannot be written, and a failed run
// leaves no PDF behind.
TEST_F(SenasteFaktura, AResultLineThatCannotBeWrittenLeavesNoFile) {
    const std::string dokument = exempel({"--latest-template", "Karvomat4"});
    for (Utdata utdata : {Utdata::full, Utdata::stängdPipe}) {
        Körning k = kör(dokument, {}, {.utdata = utdata, .miljö = {{"TMPDIR", ut.string()}}});
        EXPECT_EQ(k.status, 1);
        EXPECT_NE(k.fel.find("Unable to write to standard output"), std::string::npos) << k.fel;
        EXPECT_EQ(filerI(ut), std::vector<std::string>{});
    }
}

// A signal that would end a run held by a reader that takes nothing, its
// file in place and its line not out, fails it as a line that cannot be
// written does: a caller that reads no line finds no file.
TEST_F(SenasteFaktura, ASignalBeforeTheLineIsOutLeavesNoFile) {
    const std::string dokument = exempel({"--latest-template", "Karvomat4"});
    for (const auto& [signal, namn] : {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGINT, "SIGINT"}}) {
        Startad s = startaKontobok({dokument, "--latestInvoice"},
                                   {.utdata = Utdata::fullPipa, .miljö = {{"TMPDIR", ut.string()}}});
        EXPECT_TRUE(väntaTillsDetSover(s, [&] { return fs::exists(ut / "1012.pdf"); })) << namn;
        ::kill(s.pid, signal);
        const Körning k = väntaPå(s);
        EXPECT_EQ(k.status, 1) << namn;
        EXPECT_EQ(k.fel, "Interrupted by " + std::string(namn) +
                             " before the result line was printed; the file \u201C1012.pdf\u201D was removed.\n");
        EXPECT_EQ(filerI(ut), std::vector<std::string>{}) << namn;
    }
}

// A temporary directory that cannot take the file: the job says why, prints
// no result line and leaves nothing behind.
TEST_F(SenasteFaktura, AnUnwritableTemporaryDirectoryLeavesNoFile) {
    const std::string dokument = exempel({"--latest-template", "Karvomat4"});
    const fs::path inteEnKatalog = katalog / "fil";
    skrivFil(inteEnKatalog, std::string("x"));
    struct Fall {
        const char* namn;
        Körval val;
        std::string varför;
    } fall[] = {
        {"not a directory", {.miljö = {{"TMPDIR", inteEnKatalog.string()}}}, "there is no folder " + inteEnKatalog.string()},
        {"missing", {.miljö = {{"TMPDIR", (katalog / "saknas").string()}}}, "there is no folder " + (katalog / "saknas").string()},
        {"file size limit", {.filstorleksgräns = 2000, .miljö = {{"TMPDIR", ut.string()}}}, "writing failed"},
    };
    const auto före = filerI(katalog);
    for (const Fall& f : fall) {
        Körning k = kör(dokument, {}, f.val);
        EXPECT_EQ(k.status, 1) << f.namn;
        EXPECT_EQ(k.ut, "") << f.namn;
        // The file, the directory it was to go into, and what chose it.
        EXPECT_NE(k.fel.find("1012.pdf"), std::string::npos) << f.namn << ": " << k.fel;
        EXPECT_NE(k.fel.find(f.varför), std::string::npos) << f.namn << ": " << k.fel;
        EXPECT_NE(k.fel.find("The temporary directory is " + f.val.miljö[0].second + ", as TMPDIR names it."),
                  std::string::npos)
            << f.namn << ": " << k.fel;
        EXPECT_EQ(filerI(katalog), före) << f.namn;
    }
}

// A run reads the files of the faces its invoice is drawn with, and no
// other font file but two, a completed face's file once: what the font
// libraries read is the copy that was checked. And it starts no thread for
// work as small as a one-page invoice's. strace lists what the run opens
// and the threads it starts.
TEST_F(SenasteFaktura, ReadsOnlyTheFontFilesItDrawsWithAndStartsNoThread) {
    if (körProgram("strace", {"-f", "-o", "/dev/null", "true"}).status != 0) GTEST_SKIP() << "strace cannot trace here";
    const std::string dokument = exempel({"--entries", "200"});
    const fs::path logg = katalog / "strace.txt";
    // The leak checker of sanitizer builds cannot work under strace.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string utanLäckkoll = (asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
    Körning k = körProgram("strace", {"-f", "-e", "trace=openat,clone,clone3", "-o", logg.string(), KONTOBOK_BINARY,
                                      dokument, "--latestInvoice"},
                           {.miljö = {{"TMPDIR", ut.string()}, {"ASAN_OPTIONS", utanLäckkoll}}});
    ASSERT_EQ(k.status, 0) << k.fel;
    const fs::path pdf = k.ut.substr(k.ut.rfind(';') + 1, k.ut.size() - k.ut.rfind(';') - 2);
    // Besides the faces drawn: DejaVu Sans, which draws what they lack, and
    // the default font's face, which draws runs without a font.
    std::set<std::string> egna = {std::string(*fonts::fileOfFace(fonts::fallbackFace)),
                                  std::string(*fonts::fileOfFace(*fonts::substituteFaceName(fonts::defaultFont().name)))};
    for (const Typsnitt& t : typsnitt(pdf)) egna.insert(std::string(fonts::fileOfFace(t.namn).value_or(t.namn)));

    const fs::path kompletterade = KONTOBOK_FACES;
    std::set<std::string> debiansFörKompletterade;
    for (const fonts::CompletedFace& f : fonts::completedFaces) debiansFörKompletterade.emplace(f.madeFrom);
    std::ifstream rader(logg);
    int trådar = 0, typsnittsfiler = 0;
    std::map<std::string, int> kompletteradeÖppnade;
    for (std::string rad; std::getline(rader, rad);) {
        if (rad.find("clone") != std::string::npos && rad.find("CLONE_THREAD") != std::string::npos) ++trådar;
        if (rad.find("openat(") == std::string::npos || rad.find(" = -1 ") != std::string::npos) continue;
        const size_t början = rad.find('"') + 1;
        const fs::path sökväg = rad.substr(början, rad.find('"', början) - början);
        if (!sökväg.string().starts_with("/usr/share/fonts/") && sökväg.parent_path() != kompletterade) continue;
        const std::string fil = sökväg.filename().string();
        if (fil.find('.') == std::string::npos) continue;  // a directory
        ++typsnittsfiler;
        if (sökväg.parent_path() == kompletterade) ++kompletteradeÖppnade[fil];
        EXPECT_TRUE(egna.count(fil)) << fil << " is read, but the invoice is not drawn with it";
        // A face the build completed is never read as the system has it.
        EXPECT_FALSE(debiansFörKompletterade.count(fil)) << sökväg;
    }
    EXPECT_GT(typsnittsfiler, 0);
    EXPECT_FALSE(kompletteradeÖppnade.empty());
    for (const auto& [fil, gånger] : kompletteradeÖppnade) EXPECT_EQ(gånger, 1) << fil;
    EXPECT_EQ(trådar, 0);
}

// Installed, the tool draws with the faces it was built with: template O's
// Trebuchet is a face the build completed and renamed, found nowhere else.
// Beside the faces stand their licences, which the README names for each,
// and nothing else. Without a face's file, or with any other file in its
// place (cut short, a byte changed, Debian's file of the same face name),
// the invoice is not drawn in another face: the run fails, naming the file;
// so does an invoice in other faces holding a character no face has, for
// which every font is loaded.
TEST_F(SenasteFaktura, InstalledItDrawsWithTheFacesItWasBuiltWith) {
    const fs::path prefix = katalog / "installed";
    const Körning i = körProgram("cmake", {"--install", fs::path(KONTOBOK_BINARY).parent_path().string(), "--prefix",
                                           prefix.string()});
    ASSERT_EQ(i.status, 0) << i.ut << i.fel;
    const fs::path ytor = fs::canonical(prefix / "bin" / "kontobok").parent_path() / "kontobok-faces";
    std::set<fs::path> väntade = {"README"}, installerade;
    std::ifstream readme(ytor / "README");
    for (std::string rad; std::getline(readme, rad);)
        if (rad.starts_with("    licence: "))
            for (size_t at = rad.find("licences/"); at != std::string::npos; at = rad.find("licences/", at + 1))
                väntade.insert(rad.substr(at, rad.find(',', at) - at));
    for (const fonts::CompletedFace& f : fonts::completedFaces) väntade.insert(std::string(f.file));
    for (const auto& e : fs::recursive_directory_iterator(ytor))
        if (e.is_regular_file()) {
            installerade.insert(fs::relative(e.path(), ytor));
            EXPECT_GT(e.file_size(), 0u) << e.path();
        }
    EXPECT_EQ(installerade, väntade);
    EXPECT_GE(väntade.size(), fonts::completedFaces.size() + 6);

    auto kör = [&](const std::string& dokument, std::optional<long> filstorleksgräns = std::nullopt) {
        return körProgram((prefix / "bin" / "kontobok").string(), {dokument, "--latestInvoice"},
                          {.filstorleksgräns = filstorleksgräns, .miljö = {{"TMPDIR", ut.string()}}});
    };
    const Körning k = kör(exempel({"--latest-template", "O", "--latest-language", "en"}));
    ASSERT_EQ(k.status, 0) << k.fel;
    const fs::path pdf = k.ut.substr(k.ut.rfind(';') + 1, k.ut.size() - k.ut.rfind(';') - 2);
    std::string ritade;
    for (const Typsnitt& t : typsnitt(pdf)) ritade += " " + t.namn;
    const std::string trebuchet = *fonts::substituteFaceName("TrebuchetMS");
    EXPECT_NE(ritade.find(" " + trebuchet), std::string::npos) << "drawn:" << ritade;
    fs::remove(pdf);

    // Karvomat4 draws with none of the faces broken below, but a character
    // no face has (of private use) loads them all.
    const std::string allaTypsnitt = (katalog / "alla.bok").string();
    {
        Lästa l = läs(exempel({"--latest-template", "Karvomat4"}));
        for (auto& skickad : l.bok->skickadeFakturor)
            if (skickad.get() == l.faktura) skickad->_företag += " \U0010FFFD";
        skrivFil(allaTypsnitt, l.bok->dataMedMellansteg(versionSomSkrivs));
    }
    const Körning alla = kör(allaTypsnitt);
    ASSERT_EQ(alla.status, 0) << alla.fel;
    for (const auto& e : fs::directory_iterator(ut)) fs::remove(e.path());

    // Template SL's Futura italic is URW Gothic Book Oblique.
    const std::string sl = exempel({"--latest-template", "SL", "--latest-language", "en"});
    const fonts::CompletedFace& kursiv = *fonts::completedFace("URWGothic-BookOblique");
    const fs::path fil = ytor / std::string(kursiv.file);
    const Bytes byggd = readWholeFile(fil.string());
    Bytes kort(byggd.begin(), byggd.begin() + long(byggd.size() * 9 / 10)), ändrad = byggd;
    ändrad[fonts::sfnt::be32(&byggd[12 + 8]) + fonts::sfnt::be32(&byggd[12 + 12]) / 2] ^= 0x01;  // in a table
    const Bytes debians = readWholeFile("/usr/share/fonts/opentype/urw-base35/" + std::string(kursiv.madeFrom));
    fs::remove(fil);
    for (const Bytes* iStället : std::initializer_list<const Bytes*>{nullptr, &kort, &ändrad, &debians}) {
        if (iStället) skrivFil(fil, *iStället);
        const std::string fel = iStället ? " is not the file this build made" : " is missing";
        // A hard file size limit below the face's size, which no memory
        // file passes, has it checked as it is read.
        for (auto [dokument, gräns] : {std::pair(sl, std::optional<long>()), std::pair(sl, std::optional<long>(4096)),
                                       std::pair(allaTypsnitt, std::optional<long>())}) {
            const Körning utan = kör(dokument, gräns);
            EXPECT_EQ(utan.status, 1) << fel;
            EXPECT_NE(utan.fel.find("The font file " + fil.string() + fel + "; build or install kontobok again."),
                      std::string::npos)
                << utan.fel;
            EXPECT_TRUE(fs::is_empty(ut)) << fel;
        }
    }
}

// A logo stating 20 000 x 20 000 pixels is refused the same way on every
// machine: the invoice is made without it, and the user is told why.
TEST_F(SenasteFaktura, ALogoTooLargeToReadIsLeftOutWithAWarning) {
    utanLogotypen(exempel({"--latest-template", "Karvomat4"}), bildprov::pngHuvud(20000, 20000),
                  "it is 20000 x 20000 pixels, more than 16384 a side");
}

// PDFs made to exhaust whoever reads them, as the ledger's logo and as a
// user template's background: each is refused by the bound it breaks,
// quickly, and the run says so. Without the logo the invoice is still
// made; without its background it is not.
TEST_F(SenasteFakturaCpu, AHostileLogoOrBackgroundIsRefusedWithinItsBounds) {
    struct Fall {
        std::vector<uint8_t> pdf;
        std::string varför;
        bool somBakgrund;
    };
    const Fall fall[] = {
        // 30 000 arrays, each referring to the next.
        {chainedArraysPdf(30000), "its objects are nested more than 100 levels deep", true},
        // A cross-reference table claiming twenty million objects in 920 KB:
        // its reader runs out of the memory it may take, even the four
        // times as much a sanitizer build allows (ten million fit in that).
        {xrefClaimingPdf(20'000'000), "reading it takes more than 256 MiB or 3 seconds", false},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.varför);
        const std::string dokument = exempel({"--latest-template", "Karvomat4"});
        utanLogotypen(dokument, f.pdf, f.varför);
        if (!f.somBakgrund) continue;

        auto [bok, faktura] = medBakgrund(dokument, f.pdf);
        Körning k = kör(dokument);
        EXPECT_EQ(k.status, 1);
        EXPECT_EQ(k.fel, "Invoice " + faktura->nummer() + " cannot be laid out: its background for the template \"" +
                             bok->fakturamallar.front()->namn + "\" cannot be loaded: " + f.varför + ".\n");
        EXPECT_EQ(k.ut, "");
        fs::remove(ut / (faktura->nummer() + ".pdf"));
    }
}

// Artwork as users make it, as the ledger's logo: each is judged by
// drawing it and put into the invoice, where it shows, with no warning.
TEST_F(SenasteFakturaCpu, OrdinaryArtworkGoesIntoTheInvoice) {
    const std::string dokument = exempel({"--latest-template", "Karvomat4"});
    const fs::path utan = körOchHämtaPdf(dokument, *läs(dokument).faktura);
    const Raster tom = rastrera(utan, 1, 36);
    fs::remove(utan);
    for (const testhjalp::Artwork& konst : testhjalp::ordinaryArtwork()) {
        SCOPED_TRACE(konst.name);
        auto [bok, faktura] = medLogotyp(dokument, konst.pdf);
        const fs::path pdf = körOchHämtaPdf(dokument, *faktura);
        const Raster sida = rastrera(pdf, 1, 36);
        EXPECT_NE(sida.ljus, tom.ljus) << "the logo does not show";
        fs::remove(pdf);
    }
}

// Many invoices made at once on one processor, each with an ordinary chart
// as its logo: each renderer is held to its own processor time, not to the
// clock, so however many share the processor every logo is in. (Held to
// the clock, the judges of 16 such runs took more than their 3 seconds
// and every logo was left out.) Under the sanitizers a run costs ten times
// as much, and fewer share the processor.
TEST_F(SenasteFakturaCpu, ManyRunsAtOnceOnOneProcessorEachKeepTheirLogo) {
    constexpr int antal = underSanerare ? 4 : 16;
    const std::string dokument = exempel({"--latest-template", "Karvomat4"});
    medLogotyp(dokument, testhjalp::chart(4000).pdf);
    cpu_set_t tillåtna;
    CPU_ZERO(&tillåtna);
    ASSERT_EQ(sched_getaffinity(0, sizeof tillåtna, &tillåtna), 0);
    int processor = 0;
    while (!CPU_ISSET(processor, &tillåtna)) ++processor;
    std::vector<Startad> körningar;
    for (int i = 0; i < antal; ++i) {
        const fs::path egen = ut / std::to_string(i);
        fs::create_directory(egen);
        körningar.push_back(startaProgram("taskset", {"-c", std::to_string(processor), KONTOBOK_BINARY, dokument,
                                                      "--latestInvoice"},
                                          {.miljö = {{"TMPDIR", egen.string()}}}));
    }
    for (Startad& s : körningar) {
        const Körning k = väntaPå(s);
        EXPECT_EQ(k.status, 0) << k.fel;
        EXPECT_EQ(k.fel, "");
    }
}

// Drawings that cost their reader seconds or gigabytes, as the logo and as
// a background: each is refused for what drawing it takes, within the
// child's limits, and the run says so.
TEST_F(SenasteFakturaCpu, ACostlyLogoIsLeftOutAndSaysWhy) {
    const std::string dokument = exempel({"--latest-template", "Karvomat4"});
    const testhjalp::Artwork streck = testhjalp::costlyDrawings(300, 100).at(0);
    auto [bok, faktura] = medLogotyp(dokument, streck.pdf);
    Körning k = kör(dokument);
    EXPECT_EQ(k.status, 0) << k.fel;
    EXPECT_TRUE(k.fel.starts_with("Warning: the invoice is made without the ledger's logo: drawing it takes more than "))
        << k.fel;
    EXPECT_TRUE(fs::exists(ut / (faktura->nummer() + ".pdf")));
}

TEST_F(SenasteFakturaCpu, ACostlyBackgroundCannotBeLoadedAndSaysWhy) {
    const std::string dokument = exempel({"--latest-template", "Karvomat4"});
    const testhjalp::Artwork sicksack = testhjalp::costlyDrawings(595, 842).at(2);
    auto [bok, faktura] = medBakgrund(dokument, sicksack.pdf);
    Körning k = kör(dokument);
    EXPECT_EQ(k.status, 1);
    EXPECT_TRUE(k.fel.starts_with("Invoice " + faktura->nummer() + " cannot be laid out: its background for the template \"" +
                                  bok->fakturamallar.front()->namn + "\" cannot be loaded: drawing it takes more than "))
        << k.fel;
    EXPECT_EQ(k.ut, "");
    EXPECT_FALSE(fs::exists(ut / (faktura->nummer() + ".pdf")));
}

// A scanned letterhead as a user template's background, and as the
// ledger's logo, under what a caller may start the tool with: SIGCHLD
// ignored, or standard error closed (and input), give the same invoice (with
// standard output closed the run fails for that alone); a sandbox that
// refuses memory files and a file size limit (ulimit -f) are named as the
// cause, not the artwork, a background's stopping the invoice, a logo's
// leaving it out; and an invoice larger than that limit is a failed write
// that leaves no file.
TEST_F(SenasteFakturaCpu, WhatTheCallerSetsIsNamedAndNotBlamedOnTheLetterhead) {
    const std::string dokument = exempel({"--latest-template", "Karvomat4"});
    const Bytes brevhuvud = skannatBrevhuvud(size_t(3) << 20);
    const std::string epok = "1700000000";
    const auto körd = [&](Körval val) {
        val.miljö = {{"TMPDIR", ut.string()}, {"SOURCE_DATE_EPOCH", epok}};
        return kör(dokument, {}, val);
    };
    constexpr long enMiB = 1 << 20;
    const std::string filgräns = "this run's file size limit of 1048576 bytes (ulimit -f)";

    auto [bok, faktura] = medBakgrund(dokument, brevhuvud);
    const fs::path pdf = ut / (faktura->nummer() + ".pdf");
    const std::string inteLaddad = "Invoice " + faktura->nummer() + " cannot be laid out: its background for the template \"" +
                                   bok->fakturamallar.front()->namn + "\" cannot be loaded: ";
    Körning k = körd({});
    ASSERT_EQ(k.status, 0) << k.fel;
    const std::string förväntad = läsFil(pdf);
    fs::remove(pdf);
    ASSERT_GT(förväntad.size(), size_t(3) << 20);

    for (const Körval& val : {Körval{.ignoreradeSignaler = {SIGCHLD}}, Körval{.stängdaStrömmar = {0, 2}},
                              Körval{.stängdaStrömmar = {2}}}) {
        k = körd(val);
        EXPECT_EQ(k.status, 0) << k.fel;
        EXPECT_TRUE(fs::exists(pdf) && läsFil(pdf) == förväntad) << "not the invoice made as usual";
        fs::remove(pdf);
    }

    const struct {
        Körval val;
        std::string fel;
    } fall[] = {
        {{.stängdaStrömmar = {0, 1}}, "Unable to write to standard output: " + std::string(std::strerror(EBADF)) + "."},
        {{.vägratAnrop = std::pair{long(__NR_memfd_create), EPERM}},
         inteLaddad + "it cannot be read here: a memory file cannot be made (" + std::strerror(EPERM) + ")."},
        {{.filstorleksgräns = enMiB}, inteLaddad + "its copy in the invoice would be larger than " + filgräns + "."},
        // The page's copy fits, the invoice holding it does not.
        {{.filstorleksgräns = long(förväntad.size()) - 1},
         "The file “" + pdf.filename().string() + "” couldn’t be saved: writing failed: File too large. The temporary "
         "directory is " + ut.string() + ", as TMPDIR names it."},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.fel);
        k = körd(f.val);
        // Where no seccomp filter can be put in, that case alone is passed over.
        if (k.status == 125) continue;
        EXPECT_EQ(k.status, 1);
        EXPECT_EQ(k.fel, f.fel + "\n");
        EXPECT_EQ(k.ut, "");
        EXPECT_EQ(filerI(ut), std::vector<std::string>{});
    }

    // The document made again, the letterhead its logo.
    medLogotyp(exempel({"--latest-template", "Karvomat4"}), brevhuvud);
    k = körd({.filstorleksgräns = enMiB});
    EXPECT_EQ(k.status, 0) << k.fel;
    EXPECT_EQ(k.fel, "Warning: the invoice is made without the ledger's logo: its copy in the invoice would be larger than " +
                         filgräns + ".\n");
    EXPECT_TRUE(fs::exists(pdf));
}

// A run killed while its invoice is written (SIGKILL, as a service manager
// or the out-of-memory killer ends one) leaves nothing in the temporary
// directory: the file has no name until it is whole. The kill comes while
// the judge of its background draws, which takes seconds.
TEST_F(SenasteFakturaCpu, ARunKilledWhileItsInvoiceIsWrittenLeavesNothing) {
    const std::string dokument = exempel({"--latest-template", "Karvomat4"});
    medBakgrund(dokument, testhjalp::costlyDrawings(595, 842).at(3).pdf);
    Startad s = startaKontobok({dokument, "--latestInvoice"}, {.miljö = {{"TMPDIR", ut.string()}}});
    const auto skriverDär = [&] {
        std::error_code fel;
        fs::directory_iterator fd("/proc/" + std::to_string(s.pid) + "/fd", fel);
        for (; !fel && fd != fs::directory_iterator(); fd.increment(fel))
            if (fs::read_symlink(fd->path(), fel).string().starts_with(ut.string() + "/")) return true;
        return false;
    };
    bool skrev = false;
    for (int i = 0; i < 20'000 && !(skrev = skriverDär()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ::kill(s.pid, SIGKILL);
    int status = 0;
    ::waitpid(s.pid, &status, 0);
    s.pid = -1;
    väntaPå(s);
    EXPECT_TRUE(skrev) << "the run was not seen writing its invoice";
    EXPECT_EQ(filerI(ut), std::vector<std::string>{});
}

// Whatever keeps the ledger's logo off the invoice, the run says why and
// the invoice is made without it: encrypted PDFs (with an empty user
// password too, which opens without one), a page nested deeper than
// anything is followed, and files that are no image at all.
TEST_F(SenasteFakturaCpu, EveryLogoLeftOutSaysWhy) {
    const fs::path klar = katalog / "klar.pdf", krypterad = katalog / "krypterad.pdf";
    skrivFil(klar, handmadePdf({{}}));
    auto krypterat = [&](const std::string& lösenord) {
        Körning q = körProgram("qpdf", {"--encrypt", lösenord, "ägare", "256", "--", klar.string(), krypterad.string()});
        EXPECT_EQ(q.status, 0) << q.fel;
        return readWholeFile(krypterad.string());
    };
    std::string djup;
    for (int i = 0; i < 100'000; ++i) djup += "<< /A ";
    djup += "0";
    for (int i = 0; i < 100'000; ++i) djup += " >>";
    const std::vector<uint8_t> png = bildprov::png(40, 20, [](int, int) { return 0xFF336699u; });
    const std::string text = "Ekbacken AB\n", trasig = "%PDF-1.7\nnothing but this\n";
    const struct {
        std::vector<uint8_t> logotyp;
        std::string varför;
    } fall[] = {
        {krypterat(""), "it is encrypted"},
        {krypterat("hemligt"), "it is encrypted"},
        {handmadePdf({{.resources = "/Deep " + djup}}), "its objects are nested more than 100 levels deep"},
        {{text.begin(), text.end()}, "it is neither a PDF nor a PNG, JPEG, TIFF or GIF image"},
        {{png.begin(), png.begin() + long(png.size() / 2)}, "it cannot be read as a PNG image"},
        {{trasig.begin(), trasig.end()}, "it cannot be read as a PDF"},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.varför);
        const Lästa l = utanLogotypen(exempel({"--latest-template", "Karvomat4"}), f.logotyp, f.varför);
        fs::remove(ut / (l.faktura->nummer() + ".pdf"));
    }
}

// Every built-in template has its layout in this build, and it gives a
// page with every font it asks for.
TEST_F(SenasteFaktura, EveryBuiltInTemplateLaysOutAPage) {
    auto bok = prov::bokföring();
    FastMätare mätare;
    for (InbyggdFakturamall mall : allaInbyggdaFakturamallar()) {
        SCOPED_TRACE(std::string(kod(mall)));
        prov::Faktura faktura;
        faktura.inbyggdFakturamall_ = mall;
        Fakturavy vy(faktura, *bok, false, mätare);
        EXPECT_GE(vy.antalSidor(), 1);
        EXPECT_FALSE(vy.saknatTypsnitt) << *vy.saknatTypsnitt;
    }
}

// Without sent invoices the job ends silently; standard input holds an
// import that would change the document, so a run that read it would show.
TEST_F(SenasteFaktura, WithoutSentInvoicesNothingHappens) {
    const std::string dokument = exempel({"--invoices", "0"});
    const std::string före = läsFil(dokument);
    for (std::vector<std::string> val : {std::vector<std::string>{}, {"--hide00", "--format=2"}}) {
        Körning k = kör(dokument, val, {.indata = R"({"customers":[{"company":"Ny AB"}]})",
                                        .miljö = {{"TMPDIR", ut.string()}}});
        EXPECT_EQ(k.status, 0);
        EXPECT_EQ(k.ut, "");
        EXPECT_EQ(k.fel, "");
        EXPECT_TRUE(läsFil(dokument) == före);
        EXPECT_EQ(filerI(ut), std::vector<std::string>{});
    }
}

// Anywhere but directly after the document the option is no job of its
// own: the run is an import and reads standard input.
TEST_F(SenasteFaktura, ElsewhereOnTheLineTheRunIsAnImport) {
    const std::string dokument = exempel({"--invoices", "8"});
    const std::string före = läsFil(dokument);

    Körning felaktig = körKontobok({dokument, "--hide00", "--latestInvoice"}, {.indata = "not json"});
    EXPECT_EQ(felaktig.status, 1);
    EXPECT_EQ(felaktig.ut, "");
    EXPECT_EQ(felaktig.fel, "Input data is not valid JSON.\n");
    EXPECT_TRUE(läsFil(dokument) == före);

    Körning import = körKontobok({dokument, "--latestEntry", "--latestInvoice"},
                                 {.indata = R"({"customers":[{"company":"Ny AB"}]})"});
    EXPECT_EQ(import.status, 0) << import.fel;
    EXPECT_EQ(import.ut, "Added customer Ny AB\n");
    EXPECT_EQ(import.fel, "");
    EXPECT_FALSE(läsFil(dokument) == före);
}

}  // namespace
