// What the jobs on a large document are measured against: the codec alone,
// as a command of its own that works as a decoder's or encoder's command
// line does, reading one file whole and writing the other.
//   body-codec decode DOC.bok OUT   the document's body, decoded whole
//   body-codec encode IN OUT        any file, encoded whole
#include "Fillagring.h"
#include "Plattform/Filer.h"
#include "Plattform/Lzfse/Lzfse.h"

#include <cstdio>
#include <exception>
#include <span>
#include <string_view>

namespace {

// As a command line writes its output: no more than written, not forced to disk.
bool skriv(const char* sökväg, std::span<const uint8_t> bytes) {
    std::FILE* ut = std::fopen(sökväg, "wb");
    if (!ut) return false;
    const bool skrivet = std::fwrite(bytes.data(), 1, bytes.size(), ut) == bytes.size();
    return std::fclose(ut) == 0 && skrivet;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view steg = argc == 4 ? argv[1] : "";
    if (steg != "decode" && steg != "encode") {
        std::fputs("usage: body-codec decode DOC.bok OUT | body-codec encode IN OUT\n", stderr);
        return 2;
    }
    try {
        const Bytes in = readWholeFile(argv[2]);
        if (steg == "encode") {
            return skriv(argv[3], lzfse::encode(in)) ? 0 : 1;
        }
        const Bokfilshuvud huvud = läsBokfilshuvud(in);
        const auto kropp = lzfse::decode(huvud.komprimeradKropp, size_t(huvud.kroppslängd));
        return kropp && skriv(argv[3], *kropp) ? 0 : 1;
    } catch (const std::exception& fel) {
        std::fprintf(stderr, "body-codec: %s\n", fel.what());
        return 1;
    }
}
