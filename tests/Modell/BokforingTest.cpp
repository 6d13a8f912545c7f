// The document root: its body record in both directions, the rules the
// reader applies, and the queries the tool asks.
#include "Allokeringar.h"
#include "Exempel/Exempelbokforing.h"
#include "Exempel/Exempelbrevhuvud.h"
#include "Fillagring.h"
#include "Modell/Affarskontakt.h"
#include "Modell/Bokforing.h"
#include "Modell/Dokumentlistor.h"
#include "Modell/Fakturor/Fakturamall.h"
#include "Modell/KontantLeverantorsfaktura.h"
#include "Modell/Konto.h"
#include "Modell/Momsniva.h"
#include "Modell/VanligLeverantorsfaktura.h"
#include "Modell/Organisationsnummer.h"
#include "Modell/Rad.h"
#include "Modell/Rakenskapsar.h"
#include "Modell/SkadatDokument.h"
#include "Modell/Verifikation.h"
#include "Plattform/Klocka.h"
#include "Plattform/Lzfse/Lzfse.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Encodes only the document body through spara, without the file header, compression or preview
// that dataMedMellansteg adds, so tests can compare and patch raw body bytes.
Bytes kropp(const Bokföring& bok) {
    Utström ström;
    bok.spara(ström);
    return ström.take();
}

// Decodes a body through the stream constructor and also requires that every byte was consumed;
// leftover bytes fail the calling test, but the parsed document is still returned.
std::unique_ptr<Bokföring> läsKropp(const Bytes& bytes) {
    Inström ström(bytes);
    auto bok = std::make_unique<Bokföring>(ström);
    EXPECT_TRUE(ström.atEnd()) << ström.remaining() << " bytes left";
    return bok;
}

// The UUID is passed in, so no new one is generated; DefaultsOfANewLedger shows that a null UUID
// yields a fresh 36-character one.
std::unique_ptr<Bokföring> tomBokföring(Företagsform form = Företagsform::aktiebolag) {
    return std::make_unique<Bokföring>("SEK", "556677-8899", "se", "UUID-1", form);
}

// The body ends: receivables marker, employer-fee level, invoicing mode,
// booking-mode byte, closing word, payroll count.
constexpr size_t svanslängd = 8 + 8 + 8 + 1 + 8 + 8;

// Overwrites, rather than inserts, eight little-endian bytes starting at plats, which must leave
// room for all eight. The cast to uint64_t before shifting keeps negatives well defined: -1
// becomes eight 0xFF bytes, and 1 becomes 01 followed by seven zeros.
void sättOrd(Bytes& bytes, size_t plats, int64_t ord) {
    for (int i = 0; i < 8; ++i) bytes[plats + size_t(i)] = uint8_t(uint64_t(ord) >> (8 * i));
}

// Fixture for tests that depend on today's date. idag installs a clock returning a set day, and
// TearDown clears it with an empty function so later tests do not inherit that day.
class FastDag : public ::testing::Test {
protected:
    void TearDown() override { klocka::sättIdag({}); }
    void idag(int64_t år, int månad, int dag) {
        klocka::sättIdag([=] { return klocka::Dag{år, månad, dag}; });
    }
};

}  // namespace

TEST(Bokföring, ExampleDocumentsOfSeveralSizesRoundTripToTheSameFileAndBody) {
    // The six configurations have distinct entry counts, so the trace names which one failed; the
    // last one also sets allaPostformer and separate sent and unsent invoice counts.
    for (Exempelval val : {Exempelval{0, 0, false, false}, Exempelval{1, 1, false, true}, Exempelval{10, 3, true, true},
                           Exempelval{300, 24, true, true}, Exempelval{3000, 60, true, true},
                           Exempelval{.antalVerifikationer = 6, .antalKontakter = 8, .antalSkickadeFakturor = 8,
                                      .antalEjSkickadeFakturor = 9, .allaPostformer = true}}) {
        SCOPED_TRACE(val.antalVerifikationer);
        auto bok = byggExempelbokföring(val);
        // Every check compares against the file or body of the original, so the reader must keep
        // everything the writer emits, including what the latest entry number is computed from.
        Bytes fil = bok->dataMedMellansteg(versionSomSkrivs);
        auto läst = Bokföring::från(fil);
        EXPECT_EQ(läst->dataMedMellansteg(versionSomSkrivs), fil);
        EXPECT_EQ(kropp(*läst), kropp(*bok));
        // läsBokfil unpacks the file without building a document, and its body must equal the one
        // encoded directly.
        EXPECT_EQ(läsBokfil(fil).kropp, kropp(*bok));
        EXPECT_EQ(läst->senasteVerifikationsnummer(), bok->senasteVerifikationsnummer());
    }
}

TEST(Bokföring, SupplierInvoicesAreStoredRegularOnesFirst) {
    // The example keeps the cash invoice first in memory; after a body round trip the regular
    // invoice comes first, so the writer orders the invoices by kind.
    auto bok = byggExempelbokföring({0, 5, false, true});
    ASSERT_EQ(bok->leverantörsfakturor.size(), 2u);
    ASSERT_TRUE(dynamic_cast<KontantLeverantörsfaktura*>(bok->leverantörsfakturor[0].get()));
    auto läst = läsKropp(kropp(*bok));
    ASSERT_EQ(läst->leverantörsfakturor.size(), 2u);
    EXPECT_TRUE(dynamic_cast<VanligLeverantörsfaktura*>(läst->leverantörsfakturor[0].get()));
    EXPECT_TRUE(dynamic_cast<KontantLeverantörsfaktura*>(läst->leverantörsfakturor[1].get()));
    // The default article comes back as a pointer into the read document's own article list.
    EXPECT_EQ(läst->förvaldArtikel, läst->artiklar.front().get());
    EXPECT_EQ(läst->löneutbetalningar.size(), 3u);
}

TEST(Bokföring, AccountsKeepTheirVatLevelOverSavesWhateverTheLevelsIndex) {
    auto bok = byggExempelbokföring({0, 0, false, false});
    // Levels whose own index is not their position in the list.
    std::swap(bok->momsnivåer[0]->index, bok->momsnivåer[1]->index);
    // The comparison starts from the first reading, so the test requires the save-read cycle to be
    // stable once the swapped indexes have passed through it once, and each account's level value
    // to survive.
    auto första = läsKropp(kropp(*bok));
    auto andra = läsKropp(kropp(*första));
    for (size_t i = 0; i < första->konton.size(); ++i) {
        const Momsnivå* a = första->konton[i]->momsnivå;
        const Momsnivå* b = andra->konton[i]->momsnivå;
        // An account with no level on one side must have none on the other; otherwise the level
        // values are compared, because the pointers belong to different documents.
        ASSERT_EQ(a == nullptr, b == nullptr) << första->konton[i]->nummer;
        if (a) {
            EXPECT_EQ(a->nivå, b->nivå) << första->konton[i]->nummer;
        }
    }
    EXPECT_EQ(kropp(*andra), kropp(*första));
}

TEST(Bokföring, ExamplesAreReproducible) {
    // Two independent builds must give identical files, so building the example and saving it
    // produce the same bytes on each call.
    EXPECT_EQ(byggExempelbokföring()->dataMedMellansteg(versionSomSkrivs),
              byggExempelbokföring()->dataMedMellansteg(versionSomSkrivs));
}

TEST(Bokföring, ANewLedgerWithEveryListEmptyRoundTrips) {
    auto bok = tomBokföring(Företagsform::enskildFirma);
    Bytes fil = bok->dataMedMellansteg(versionSomSkrivs);
    auto läst = Bokföring::från(fil);
    // A new ledger holds empty contact texts; read back they are none.
    EXPECT_EQ(bok->telefon, "");
    EXPECT_EQ(läst->telefon, std::nullopt);
    EXPECT_EQ(läst->hemsida, std::nullopt);
    // The original's empty texts read back as none, so the first file may differ from its re-save;
    // stability is checked from the second file on.
    Bytes igen = läst->dataMedMellansteg(versionSomSkrivs);
    EXPECT_EQ(Bokföring::från(igen)->dataMedMellansteg(versionSomSkrivs), igen);
    EXPECT_EQ(läst->valuta, "SEK");
    EXPECT_EQ(läst->land, Land::Sverige);
    EXPECT_EQ(läst->tillåtnaKolumner, Bokföringsbas::förvaldaKolumner());
    EXPECT_EQ(läst->skattetabell, 32);
    EXPECT_TRUE(läst->godkändFörFSkatt);
    EXPECT_EQ(läst->senasteVerifikationsnummer(), std::nullopt);
    EXPECT_EQ(läst->senasteVerifikationsdatum(), std::nullopt);
}

TEST(Bokföring, DefaultsOfANewLedger) {
    // With a null UUID the constructor creates one, so two ledgers built alike still get different
    // 36-character UUIDs.
    Bokföring bok("SEK", "1", "se", std::nullopt, Företagsform::aktiebolag);
    Bokföring annan("SEK", "1", "se", std::nullopt, Företagsform::aktiebolag);
    EXPECT_EQ(bok.UUID.size(), 36u);
    EXPECT_NE(bok.UUID, annan.UUID);
    EXPECT_EQ(bok.metod, Bokföringsmetod::fakturametoden);
    EXPECT_TRUE(bok.bokförFakturorAutomatiskt);
    EXPECT_EQ(bok.betalningsfrist, 30);
    EXPECT_EQ(bok.momsredovisningsalternativ, RedovisningsalternativFörMoms::beskattningsår);
    EXPECT_EQ(bok.arbetsgivaravgift, Bokföring::NivåPåArbetsgivaravgift::Efter1951);
    EXPECT_EQ(bok._säte, "");
    // A country code the constructor does not accept is rejected with std::invalid_argument when
    // the ledger is built.
    EXPECT_THROW(Bokföring("SEK", "1", "xx", std::nullopt, Företagsform::aktiebolag), std::invalid_argument);
}

TEST(Bokföring, FieldsTheReaderNormalises) {
    auto bok = tomBokföring(Företagsform::handelsbolagEllerKommanditbolag);
    bok->_säte = "Lund";
    bok->tillåtnaKolumner.clear();
    // Setting a language twice replaces its text, so sv ends as 10 dagar, en keeps its empty text,
    // and two entries remain.
    bok->sättKreditvillkor("sv", "30 dagar");
    bok->sättKreditvillkor("en", "");
    bok->sättKreditvillkor("sv", "10 dagar");
    auto läst = läsKropp(kropp(*bok));
    EXPECT_EQ(läst->_säte, std::nullopt);  // written only for a limited company
    EXPECT_TRUE(läst->tillåtnaKolumner.empty());
    ASSERT_EQ(läst->kreditvillkor.size(), 2u);
    EXPECT_EQ(*läst->kreditvillkorFör("sv"), "10 dagar");
    EXPECT_EQ(*läst->kreditvillkorFör("en"), "");

    // On a limited company the same seat survives, read back through the säte accessor.
    auto ab = tomBokföring();
    ab->_säte = "Lund";
    EXPECT_EQ(läsKropp(kropp(*ab))->säte(), "Lund");
}

TEST(Bokföring, OlderBodies) {
    auto bok = byggExempelbokföring({20, 3, false, true});
    bok->löneutbetalningar.clear();  // the tail below ends with an empty payroll list
    bok->faktureringsläge = true;
    bok->_bokföringsläge = true;
    bok->arbetsgivaravgift = Bokföring::NivåPåArbetsgivaravgift::Innan1938;
    // ny is the body in today's shape, with the tail fields set to non-default values so the
    // fallbacks of the older layouts below show.
    Bytes ny = kropp(*bok);
    auto läst = läsKropp(ny);
    EXPECT_TRUE(läst->faktureringsläge);
    EXPECT_TRUE(läst->_bokföringsläge);

    // Item 64 of 0 or less: that word closed the record, payroll follows.
    for (int64_t ord : {int64_t{0}, int64_t{-3}}) {
        // Keeps the body through end − 41 + 16, which holds the receivables marker and the
        // employer-fee level, and drops the last 25 bytes. It then appends a closing word and an
        // empty payroll count, 16 bytes in all, so the older body is 9 bytes shorter than ny.
        Bytes gammal(ny.begin(), ny.end() - svanslängd + 16);
        Utström svans;
        svans.writeInt64(ord);
        svans.writeInt64(0);
        gammal.insert(gammal.end(), svans.bytes().begin(), svans.bytes().end());
        auto äldre = läsKropp(gammal);
        EXPECT_FALSE(äldre->faktureringsläge);
        EXPECT_FALSE(äldre->_bokföringsläge);
        // The employer-fee level lies before the cut, so it is read as written.
        EXPECT_EQ(äldre->arbetsgivaravgift, Bokföring::NivåPåArbetsgivaravgift::Innan1938);
        // Written back in today's shape.
        EXPECT_EQ(kropp(*äldre).size(), ny.size());
    }

    // Item 62 of 0: the receivable changes are recomputed, then stored as 1.
    Bytes utanKundfordringar = ny;
    // The receivables marker is the first tail word, at ny.size() − 41.
    sättOrd(utanKundfordringar, ny.size() - svanslängd, 0);
    // Reading with 0 and writing again must give back ny exactly, so recomputing over the example
    // reproduces the stored changes.
    EXPECT_EQ(kropp(*läsKropp(utanKundfordringar)), ny);

    // An employer-fee level outside 0 to 3 reads as the default.
    for (int64_t ord : {int64_t{7}, int64_t{-1}, INT64_MIN}) {
        Bytes okänd = ny;
        // The employer-fee level is the second tail word, at ny.size() − 33; 7, −1 and INT64_MIN
        // all lie outside the accepted range.
        sättOrd(okänd, ny.size() - svanslängd + 8, ord);
        EXPECT_EQ(läsKropp(okänd)->arbetsgivaravgift, Bokföring::NivåPåArbetsgivaravgift::Efter1951);
    }
    // A Boolean byte other than 1 is false.
    Bytes byte7 = ny;
    // ny.size() − 17 is the booking-mode byte, after three tail words (41 − 24 = 17); ny holds
    // true there, so 7 tests a value that is set but not 1.
    byte7[ny.size() - 17] = 7;
    EXPECT_FALSE(läsKropp(byte7)->_bokföringsläge);
}

TEST(Bokföring, BodiesThatBreakTheRulesAreRefused) {
    auto bok = byggExempelbokföring({5, 2, false, false});
    Bytes ny = kropp(*bok);
    // The company form follows the UUID and the organisation number.
    size_t form = 8 + bok->UUID.size() + 8 + bok->organisationsnummer.size();
    // Valid codes are 1 to 10 except 4, as CompanyFormFromTheNumber checks, so 0, 4, 11 and −1
    // must each be refused as a damaged document.
    for (int64_t kod : {int64_t{0}, int64_t{4}, int64_t{11}, int64_t{-1}}) {
        Bytes b = ny;
        sättOrd(b, form, kod);
        EXPECT_THROW(läsKropp(b), SkadatDokument) << kod;
    }
    // Every cut of the body is an error, never a crash or a silent read.
    for (size_t längd = 0; längd < ny.size(); längd += 7) {
        Bytes kort(ny.begin(), ny.begin() + längd);
        Inström ström(kort);
        // Any exception counts, since a cut can fall inside any field.
        EXPECT_ANY_THROW(Bokföring bok(ström)) << längd;
    }
}

// The body is read while it decodes; damage anywhere in its encoding is
// still what a load reports, even when the bytes before it break the rules.
TEST(Bokföring, ADamagedBodyIsReportedBeforeWhatItsBytesBreak) {
    Bytes kropp(200'000, 0xFF);  // a UUID of length -1: a format error at once
    // The compressed form of 200 000 0xFF bytes; flipping a bit of its last byte damages the
    // stream while the header stays intact.
    Bytes ström = lzfse::encode(kropp);
    ström[ström.size() - 1] ^= 0x01;  // the end marker
    // A file header written by hand: magic number and version as 32-bit values, then the body's
    // uncompressed size and further 64-bit words, with the compressed stream appended after them.
    ByteWriter w;
    w.u32(bokfilensMagiskaTal);
    w.u32(versionSomSkrivs);
    w.i64(static_cast<int64_t>(kropp.size()));
    w.i64(40);
    for (int64_t ord : {-1, 0, 0, 0, 0}) w.i64(ord);
    w.append(ström);
    // The unpacking failure must be what is reported, with fall kundeIntePackaUpp, even though the
    // bytes decoded first would already fail as a format error.
    try {
        Bokföring::från(w.bytes());
        FAIL() << "a damaged body was read";
    } catch (const FilformatsfelUndantag& e) {
        EXPECT_EQ(e.fall, Filformatsfel::kundeIntePackaUpp);
    }
    // Undamaged, the same body is refused for what it holds.
    ström[ström.size() - 1] ^= 0x01;
    // Flipping the same bit again restores the stream, but the taken file still ends with the
    // damaged one, so the restored stream is copied over its last ström.size() bytes.
    Bytes hel = w.take();
    std::copy(ström.begin(), ström.end(), hel.end() - static_cast<long>(ström.size()));
    // With the stream intact, the body decodes and the UUID length of −1 is refused as a
    // FormatError.
    EXPECT_THROW(Bokföring::från(hel), FormatError);
}

TEST(Bokföring, LatestEntryComesFromTheLatestYearWithANumberedEntry) {
    auto bok = byggExempelbokföring({0, 1, false, false});
    auto& år = bok->räkenskapsår;
    Konto& bank = *bok->hittaKonto(1930);
    // Builds an entry with number nr, or none, dated datum, holding one row of 1 on the bank
    // account.
    auto post = [&](std::optional<int64_t> nr, int64_t datum) {
        Radlista rader;
        rader.push_back(std::make_unique<Rad>(bank, Decimal::fromInt(1), 1, std::vector<Kostnadsställe*>{},
                                              std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
        return std::make_unique<Verifikation>(nr, "v", Verifikationstyp::manuell, Datum(datum), std::move(rader),
                                              std::nullopt, std::nullopt, std::nullopt);
    };
    bok->kommandeVerifikationer.push_back(post(99, 20270101));
    // Numbered 99 and dated in 2027, the pending entry still gives nothing while no fiscal year
    // holds an entry.
    EXPECT_EQ(bok->senasteVerifikationsnummer(), std::nullopt);  // pending entries do not count
    år[0]->verifikationer.push_back(post(40, 20250301));
    år[0]->verifikationer.push_back(post(41, 20250201));
    år[1]->verifikationer.push_back(post(3, 20260105));
    år[1]->verifikationer.push_back(post(2, 20260110));
    // In year 1, entry 3 has the greatest number though it is dated earlier, and the date comes
    // from entry 2: number and date are each taken as the greatest, and year 0's 40 and 41 do not
    // count.
    EXPECT_EQ(bok->senasteVerifikationsnummer(), 3);
    EXPECT_EQ(bok->senasteVerifikationsdatum(), Datum(20260110));
    // The later year stored first still counts as later.
    std::swap(år[0], år[1]);
    // After the swap the answer is still 3, so the latest year is not chosen by its place in the
    // list.
    EXPECT_EQ(bok->senasteVerifikationsnummer(), 3);
    // A later year whose greatest entry has no number gives nothing.
    år.push_back(std::make_unique<Räkenskapsår>(Datum(20270101), Datum(20271231), "2027"));
    år.back()->verifikationer.push_back(post(std::nullopt, 20270301));
    // The 2027 year's only entry has no number, so the number still comes from 2026, while the
    // date moves to 20270301.
    EXPECT_EQ(bok->senasteVerifikationsnummer(), 3);
    EXPECT_EQ(bok->senasteVerifikationsdatum(), Datum(20270301));
}

TEST(Bokföring, VatRegistrationNumber) {
    struct Fall {
        const char* land;
        const char* o;
        bool registrerat;
        std::optional<std::string> väntat;
    };
    // Swedish numbers drop the dash, and for twelve digits the century, then gain SE and 01.
    // Norway keeps its separators between NO and MVA. The other listed countries drop separators.
    // Unregistered, and German, give none.
    for (const Fall& f : {Fall{"se", "556677-8899", true, "SE556677889901"},
                          Fall{"se", "19850505-1234", true, "SE850505123401"},
                          Fall{"se", "556677-8899", false, std::nullopt},
                          Fall{"no", "123-456 789", true, "NO 123-456 789 MVA"},
                          Fall{"fi", "1234567-8", true, "FI12345678"},
                          Fall{"nl", "1234.56.789", true, "NL123456789B01"},
                          Fall{"lu", "1234 5678", true, "LU12345678"},
                          Fall{"dk", "12345678", true, "DK12345678"},
                          Fall{"de", "DE123", true, std::nullopt}}) {
        Bokföring bok("SEK", f.o, f.land, "u", Företagsform::aktiebolag);
        bok.momsregistrerat = f.registrerat;
        EXPECT_EQ(bok.momsregistreringsnummer(), f.väntat) << f.land << " " << f.o;
    }
}

TEST(Organisationsnummer, CleaningOfSwedishNumbers) {
    struct Fall {
        const char* in;
        const char* ut;
    };
    // Ten digits gain a dash after six; twelve digits starting 16 drop that prefix; personal
    // numbers gain the century 19 for 85 and 20 for 05. Surrounding whitespace is trimmed only
    // when the rest has a known shape.
    for (const Fall& f : {Fall{"5561234567", "556123-4567"}, Fall{"556123-4567", "556123-4567"},
                          Fall{"165561234567", "556123-4567"}, Fall{"8501011234", "19850101-1234"},
                          Fall{"0501011234", "20050101-1234"}, Fall{"198501011234", "19850101-1234"},
                          Fall{"19850101-1234", "19850101-1234"}, Fall{"20050101-1234", "20050101-1234"},
                          Fall{"850101-1234", "19850101-1234"}, Fall{" 5561234567\t", "556123-4567"},
                          // Texts of other shapes stay exactly as they are.
                          Fall{"Not applicable", "Not applicable"}, Fall{"556123 4567", "556123 4567"},
                          Fall{"  abc  ", "  abc  "}, Fall{"", ""}, Fall{"12345678901234", "12345678901234"}}) {
        std::string a = rengörOrganisationsnummer(f.in, Land::Sverige);
        EXPECT_EQ(a, f.ut) << f.in;
        // Cleaning its own output again changes nothing, in every case.
        EXPECT_EQ(rengörOrganisationsnummer(a, Land::Sverige), a) << "stable: " << f.in;
    }
    // Only Swedish numbers are cleaned; for Norway even the leading space stays.
    EXPECT_EQ(rengörOrganisationsnummer(" 5561234567", Land::Norge), " 5561234567");
}

TEST(Organisationsnummer, CompanyFormFromTheNumber) {
    struct Fall {
        const char* nummer;
        std::optional<Företagsform> form;
    };
    for (const Fall& f : {Fall{"123456789", std::nullopt}, Fall{"8501011234", Företagsform::enskildFirma},
                          Fall{"198501011234", Företagsform::enskildFirma}, Fall{"556123-4567", Företagsform::aktiebolag},
                          Fall{"165561234567", Företagsform::aktiebolag}, Fall{"1020304050", Företagsform::dödsbo},
                          Fall{"2120000142", Företagsform::offentligVerksamhet}, Fall{"3020001234", Företagsform::filial},
                          Fall{"6920001234", Företagsform::enkeltBolag}, Fall{"7696001234", Företagsform::ekonomiskFörening},
                          Fall{"8024001234", Företagsform::ideellFörening},
                          Fall{"9696001234", Företagsform::handelsbolagEllerKommanditbolag},
                          Fall{"4020001234", std::nullopt}, Fall{"AB20001234", std::nullopt},
                          Fall{"55AB001234", std::nullopt}}) {
        // Numbers of unlisted shapes, or containing letters, give no form.
        EXPECT_EQ(företagsformFrånOrganisationsnummer(f.nummer), f.form) << f.nummer;
    }
    // Over the codes −1 to 11, exactly 1 to 10 except 4 give a form, and each of those maps back
    // to the same code through kod.
    for (int64_t kod = -1; kod <= 11; ++kod) {
        auto form = frånKod<Företagsform>(kod);
        EXPECT_EQ(form.has_value(), kod >= 1 && kod <= 10 && kod != 4) << kod;
        if (form) {
            EXPECT_EQ(::kod(*form), kod);
        }
    }
}

TEST_F(FastDag, ContactsWithoutActivityForSevenYearsAreMasked) {
    auto bok = byggExempelbokföring({0, 0, false, false});
    // The 2018 fiscal year is the one that the seven-year cut-off date must fall inside for
    // masking to happen.
    bok->räkenskapsår.push_back(std::make_unique<Räkenskapsår>(Datum(20180101), Datum(20181231), "2018"));
    auto kontakt = [&](std::optional<std::string> namn, std::optional<std::string> företag, bool behåll) {
        auto k = std::make_unique<Affärskontakt>();
        // Number and ordinal follow the contact's position, 1 to 5, matching the indexes checked
        // below plus one.
        k->nummer = std::to_string(bok->kontakter.size() + 1);
        k->ordningstal = int64_t(bok->kontakter.size() + 1);
        k->namn = std::move(namn);
        k->företag = std::move(företag);
        k->behållEfter7År = behåll;
        bok->kontakter.push_back(std::move(k));
    };
    kontakt("Anna", "Lilla lab", false);     // upper case ends in AB: kept
    kontakt("Bo", "Bos Fisk", false);        // masked
    kontakt(std::nullopt, "Ceco Oy", false);  // no name stays none
    kontakt("Dan", std::nullopt, true);       // kept on purpose
    kontakt("Eva", "Evas Ved", false);       // sent a supplier invoice in 2018: kept
    auto faktura = std::make_unique<VanligLeverantörsfaktura>();
    faktura->avsändare = bok->kontakter.back().get();
    faktura->nummer = "1";
    faktura->ordningstal = 1;
    faktura->fakturadatum = Datum(20180115);
    faktura->växelkurs = Decimal::fromInt(1);
    bok->leverantörsfakturor.push_back(std::move(faktura));
    // The body is saved before any date is set; masking is decided at read time from the set date,
    // so the same bytes give different contacts below.
    Bytes b = kropp(*bok);

    idag(2025, 6, 1);  // seven years back: 2018-06-01, inside 2018
    auto läst = läsKropp(b);
    const auto& k = läst->kontakter;
    // Masked texts become Bokföring::mask, and a missing name stays none; contacts 1 to 3 are all
    // marked makulerad, even the one without a name.
    EXPECT_EQ(k[0]->namn, Bokföring::mask);
    EXPECT_EQ(k[0]->företag, "Lilla lab");
    EXPECT_EQ(k[1]->namn, Bokföring::mask);
    EXPECT_EQ(k[1]->företag, Bokföring::mask);
    EXPECT_EQ(k[2]->namn, std::nullopt);
    EXPECT_EQ(k[2]->företag, "Ceco Oy");
    EXPECT_EQ(k[3]->namn, "Dan");
    EXPECT_TRUE(k[0]->makulerad && k[1]->makulerad && k[2]->makulerad);
    EXPECT_FALSE(k[3]->makulerad);
    EXPECT_EQ(k[4]->namn, "Eva");
    EXPECT_FALSE(k[4]->makulerad);
    EXPECT_EQ(std::string(Bokföring::mask).size(), 21u);

    idag(2027, 6, 1);  // 2020-06-01 lies in no fiscal year: nothing masked
    // Reading the same bytes under the later date leaves Bo's name as stored.
    EXPECT_EQ(läsKropp(b)->kontakter[1]->namn, "Bo");
}

TEST(Bokföring, ReceivableCandidatesAndMatches) {
    auto bok = byggExempelbokföring({0, 0, false, false});
    Konto& fordran = *bok->hittaKonto(1510);
    Konto& intäkt = *bok->hittaKonto(3001);
    // Builds an entry dated 20250105 with one row per account and amount; struck gives every row a
    // strike text.
    auto post = [&](std::optional<int64_t> nr, std::string namn, std::vector<std::pair<Konto*, int64_t>> belopp,
                    bool struken = false) {
        Radlista rader;
        int64_t i = 1;
        for (auto [konto, kr] : belopp)
            rader.push_back(std::make_unique<Rad>(*konto, Decimal::fromInt(kr), i++, std::vector<Kostnadsställe*>{},
                                                  std::nullopt, std::nullopt,
                                                  struken ? std::optional<std::string>("x") : std::nullopt,
                                                  std::nullopt, std::nullopt));
        return std::make_unique<Verifikation>(nr, namn, Verifikationstyp::manuell, Datum(20250105), std::move(rader),
                                              std::nullopt, std::nullopt, std::nullopt);
    };
    auto& år = bok->räkenskapsår[0]->verifikationer;
    år.push_back(post(1, "Faktura #17 skickad", {{&fordran, 125}, {&intäkt, -125}}));
    år.push_back(post(2, "Faktura 17 betald", {{&fordran, -100}, {&fordran, 100}}));  // cancels: no candidate
    år.push_back(post(3, "Faktura 17 delbetald", {{&fordran, -50}}, true));          // struck: zero
    år.push_back(post(4, "Betalning 17 st", {{&fordran, -25}, {&intäkt, 25}}));
    bok->kommandeVerifikationer.push_back(post(std::nullopt, "Faktura #17 skickad", {}));

    // The five entries yield three candidates; entry 2, whose rows cancel, is not among them.
    auto kandidater = bok->kundfordringskandidater();
    ASSERT_EQ(kandidater.size(), 3u);
    // Matching 17 gives entry 1 with 125 and entry 4 with −25, in entry order; the struck entry 3
    // does not appear.
    auto ändringar = bok->kundfordringsändringarFörFaktura("17", kandidater);
    ASSERT_EQ(ändringar.size(), 2u);
    EXPECT_EQ(ändringar[0].verifikationsnummer, 1);
    EXPECT_EQ(ändringar[0].belopp, Decimal::fromInt(125));
    EXPECT_EQ(ändringar[1].verifikationsnummer, 4);
    EXPECT_EQ(ändringar[1].belopp, Decimal::fromInt(-25));
    // The unnumbered pending entry is marked but adds nothing.
    EXPECT_EQ(bok->kommandeVerifikationer[0]->fakturanummer, "17");
    // Matching writes the invoice number onto the entries it marks, while entry 2 keeps none.
    EXPECT_EQ(år[1]->fakturanummer, std::nullopt);
    // "7" matches no entry even though "17" contains it, so matching is not by substring.
    EXPECT_TRUE(bok->kundfordringsändringarFörFaktura("7", kandidater).empty());
    // Without a receivables account there are no candidates at all.
    bok->kontoFörKundfordringar = nullptr;
    EXPECT_TRUE(bok->kundfordringskandidater().empty());
}

TEST(Bokföring, TheLogoTravelsInThePreviewAsStoredBytes) {
    auto bok = byggExempelbokföring({2, 1, false, false});
    // An arbitrary byte sequence, including zero and 0xFF bytes, that must come back byte for
    // byte.
    Bytes logotyp = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0xFF, 0x00};
    bok->logotyp = logotyp;
    Bytes fil = bok->dataMedMellansteg(versionSomSkrivs);
    auto läst = Bokföring::från(fil);
    EXPECT_EQ(läst->logotyp, logotyp);
    EXPECT_EQ(läst->dataMedMellansteg(versionSomSkrivs), fil);
    // The preview is read from the file header alone and carries the name, the organisation number
    // and the latest entry date as its raw value d.
    Förhandsvisning förhandsvisning = läsFörhandsvisning(läsBokfilshuvud(fil).förhandsvisning);
    EXPECT_EQ(förhandsvisning.namn, bok->namn);
    EXPECT_EQ(förhandsvisning.organisationsnummer, "556677-8899");
    EXPECT_EQ(förhandsvisning.senasteVerifikationsdatum, bok->senasteVerifikationsdatum()->d);
}

TEST(Bokföring, TheCallbackRunsAfterTheBodyAndBeforeThePreview) {
    auto bok = byggExempelbokföring({2, 1, false, false});
    // The callback renames the document after the body has been encoded, so only the preview sees
    // the new name and the body keeps the example's.
    Bytes fil = bok->dataMedMellansteg(versionSomSkrivs, [&] { bok->namn = "Nytt namn AB"; });
    EXPECT_EQ(läsFörhandsvisning(läsBokfilshuvud(fil).förhandsvisning).namn, "Nytt namn AB");
    EXPECT_EQ(Bokföring::från(fil)->namn, "Exempelbolaget i Sverige AB");
}

TEST(Bokföring, ASupplierFindsItsContactByNumberWhenTheStoredOrdinalDisagrees) {
    auto bok = byggExempelbokföring({0, 0, false, false});
    auto kontakt = std::make_unique<Affärskontakt>();
    kontakt->nummer = "LEV";
    // The ordinal disagrees with the number text, so the reader must find the sender by the number
    // LEV, pointing the read invoice at the read contact.
    kontakt->ordningstal = 4711;  // not what the number text gives
    kontakt->namn = "Leverantören";
    auto faktura = std::make_unique<VanligLeverantörsfaktura>();
    faktura->avsändare = kontakt.get();
    faktura->nummer = "1";
    faktura->ordningstal = 1;
    faktura->fakturadatum = Datum(20250301);
    faktura->växelkurs = Decimal::fromInt(1);
    bok->kontakter.push_back(std::move(kontakt));
    bok->leverantörsfakturor.push_back(std::move(faktura));
    auto läst = läsKropp(kropp(*bok));
    ASSERT_EQ(läst->leverantörsfakturor.size(), 1u);
    EXPECT_EQ(läst->leverantörsfakturor[0]->avsändare, läst->kontakter[0].get());
}

// A document holding one value of n bytes (a scanned letterhead) is read
// taking n from the heap and a fixed amount more, and saved taking at most five
// bytes more for each byte more of the value (the encoder's tables and
// lists, a few megabytes for each of its threads, come once whatever the
// size: they came afresh for every megabyte of input, and each block's
// buffers for every block, 18 bytes a byte). Grown a step at a time, or
// copied on each, the heap was the square of n.
TEST(Bokföring, ADocumentHoldingALargeValueIsReadAndSavedInHeapLinearInIt) {
    // Counting allocations relies on a replaced operator new, which the sanitizer build does not
    // use.
    if (!testhjalp::allokeringarRäknas) GTEST_SKIP() << "the sanitizer keeps operator new";
    // Two sizes, 4 MiB and 32 MiB, so that the per-byte cost of saving can be taken from their
    // difference.
    const size_t mebibyte = size_t(1) << 20, storlekar[] = {4 * mebibyte, 32 * mebibyte};
    uint64_t sparat[2] = {};
    for (size_t i : {0, 1}) {
        const size_t n = storlekar[i];
        Exempelval val;
        val.antalSkickadeFakturor = 1;
        // The scanned letterhead is the one large value, read back below as the invoice template's
        // PDF data.
        val.bakgrund = skannatBrevhuvud(n);
        const auto bok = byggExempelbokföring(val);
        Bytes fil;
        // Only allocation during saving is counted; building the example happens outside the
        // measured call.
        sparat[i] = testhjalp::allokeratUnder([&] { fil = bok->dataMedMellansteg(versionSomSkrivs); });
        std::unique_ptr<Bokföring> läst;
        const uint64_t läsning = testhjalp::allokeratUnder([&] { läst = Bokföring::från(fil); });
        // The value and a window of the usual size, however far decoding
        // got ahead of the reader: a slow reader once had the window grow.
        EXPECT_LE(läsning, n + 2 * mebibyte);
        // The letterhead read back must equal the original, so reading within the bound still
        // decodes all of it.
        EXPECT_TRUE(läst->fakturamallar.front()->språk.front().pdfData == val.bakgrund);
    }
    // The difference may be at most 5 × 28 MiB = 140 MiB. Subtracting the minimum gives zero,
    // instead of an unsigned wrap, if the larger input cost less to save.
    EXPECT_LE(sparat[1] - std::min(sparat[0], sparat[1]), 5 * (storlekar[1] - storlekar[0]));
}
