// A completed face is drawn only from the file the build made: a change
// anywhere in it, or of its length, is refused, and refused again when the
// face is asked for again in the same run, until the file is mended. The
// file accepted is read once into a copy nobody can change, which the font
// libraries open by name, under a file size limit too where its hard limit
// allows.
#include "Plattform/Ritning/CompletedFaceFile.h"
#include "Plattform/Ritning/FontConfiguration.h"
#include "Plattform/Filer.h"
#include "Barnprov.h"
#include "Programkorning.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>

using namespace testhjalp;

namespace {

class CompletedFaceFile : public MedTillfälligKatalog {};

std::string vägran(const std::string& fil, const fonts::CompletedFace& face) {
    try {
        fonts::checkedFaceFile(fil, face);
    } catch (const fonts::FaceFileError& e) {
        return e.what();
    }
    return "accepted";
}

const fonts::CompletedFace& face = fonts::completedFaces.front();

Bytes byggd() { return readWholeFile(std::string(KONTOBOK_FACES) + "/" + std::string(face.file)); }

TEST_F(CompletedFaceFile, OnlyTheFileTheBuildMadeIsReadAndItsCopyCannotChange) {
    std::lock_guard lock(fonts::fontLock());
    const Bytes byggd = ::byggd();
    // One byte changed at points spread over the file, its first and last
    // among them; a byte fewer; a byte more.
    std::vector<Bytes> ändrade;
    for (size_t i = 0; i <= 16; ++i) {
        ändrade.push_back(byggd);
        ändrade.back()[(byggd.size() - 1) * i / 16] ^= 0x01;
    }
    ändrade.emplace_back(byggd.begin(), byggd.end() - 1);
    ändrade.push_back(byggd);
    ändrade.back().push_back(0);
    for (size_t i = 0; i < ändrade.size(); ++i) {
        const std::string fil = (katalog / ("ändrad" + std::to_string(i))).string();
        skrivFil(fil, ändrade[i]);
        for (int gång = 1; gång <= 2; ++gång)
            EXPECT_EQ(vägran(fil, face),
                      "The font file " + fil + " is not the file this build made; build or install kontobok again.")
                << "change " << i << ", asked for " << gång << " times";
        // No refusal is kept: the file mended is accepted.
        skrivFil(fil, byggd);
        EXPECT_EQ(vägran(fil, face), "accepted") << "change " << i;
    }
    const std::string saknad = (katalog / "saknad").string();
    EXPECT_EQ(vägran(saknad, face), "The font file " + saknad + " is missing; build or install kontobok again.");
    skrivFil(saknad, byggd);
    EXPECT_EQ(vägran(saknad, face), "accepted");

    const std::string fil = (katalog / "byggd").string();
    skrivFil(fil, byggd);
    const fonts::CheckedFaceFile& kopia = fonts::checkedFaceFile(fil, face);
    EXPECT_EQ(Bytes(kopia.bytes().begin(), kopia.bytes().end()), byggd);
    EXPECT_EQ(readWholeFile(kopia.path), byggd);
    // Read once: the file changed afterwards changes nothing drawn.
    std::filesystem::resize_file(fil, 0);
    EXPECT_EQ(&fonts::checkedFaceFile(fil, face), &kopia);
    const int skrivbar = open(kopia.path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(skrivbar, 0);
    EXPECT_EQ(write(skrivbar, "x", 1), -1);
    EXPECT_EQ(ftruncate(skrivbar, 0), -1);
    close(skrivbar);
    EXPECT_EQ(readWholeFile(kopia.path), byggd);
}

// The copy counts against the file size limit: a soft limit below the
// face's size is raised to the hard one while the copy is made, so the
// libraries still read what was checked, not the file replaced since, and
// the limit is as it was afterwards. Under a hard limit that low the face
// is still drawn, its bytes checked as read, from the file itself.
TEST_F(CompletedFaceFile, UnderAFileSizeLimitTheLibrariesGetTheCopyWhereTheHardLimitAllows) {
    rlimit nu{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &nu), 0);
    if (nu.rlim_max < face.size) GTEST_SKIP() << "the tests run under a hard file size limit below a face's size";
    const std::string fil = (katalog / "byggd").string(), annan = (katalog / "annan").string();
    for (const rlim_t hård : {nu.rlim_max, rlim_t(4096)}) {
        skrivFil(fil, byggd());
        skrivFil(annan, std::string("not a face"));
        const std::string svar = iBarn([&] {
            const rlimit gräns{4096, hård};
            if (setrlimit(RLIMIT_FSIZE, &gräns) != 0) return std::string("no limit");
            const fonts::CheckedFaceFile& kopia = fonts::checkedFaceFile(fil, face);
            const bool kontrollerad = Bytes(kopia.bytes().begin(), kopia.bytes().end()) == byggd();
            std::filesystem::rename(annan, fil);
            rlimit efter{};
            getrlimit(RLIMIT_FSIZE, &efter);
            return kopia.path + (kontrollerad ? " checked" : " unchecked") +
                   (readWholeFile(kopia.path) == byggd() ? ", drawn as checked" : ", drawn from the new file") +
                   (efter.rlim_cur == 4096 && efter.rlim_max == hård ? "" : ", the limit changed");
        });
        if (hård == 4096)
            EXPECT_EQ(svar, fil + " checked, drawn from the new file");
        else
            EXPECT_TRUE(svar.starts_with("/proc/self/fd/") && svar.ends_with(" checked, drawn as checked")) << svar;
    }
}

// A sandbox that refuses memory files: the file is readable, and the
// message says it is the copy that cannot be made, and why.
TEST_F(CompletedFaceFile, ACopyTheSystemRefusesSaysSo) {
    const std::string fil = (katalog / "byggd").string();
    skrivFil(fil, byggd());
    for (const int fel : {ENOSYS, EACCES}) {
        const std::string svar = iBarn([&] { return vägraAnrop(__NR_memfd_create, fel) ? vägran(fil, face) : "no filter"; });
        if (svar == "no filter") GTEST_SKIP() << "no seccomp filter can be put in here";
        EXPECT_EQ(svar, "The private in-memory copy of the font file " + fil + " cannot be made: " +
                            std::strerror(fel) + ".");
    }
}

}  // namespace
