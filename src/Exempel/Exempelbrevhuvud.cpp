#include "Exempel/Exempelbrevhuvud.h"

#include "Exempel/HandskrivenPdf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// The printed parts, in shares of the page from its top left corner: a
// head in the top margin, above where an invoice template sets its title
// and addresses, and a rule at the foot.
struct Tryck {
    double x0, y0, x1, y1;
    uint8_t r, g, b;
};
constexpr Tryck tryck[] = {
    {0.84, 0.012, 0.92, 0.045, 20, 60, 120},  // the firm's mark
    {0.08, 0.015, 0.46, 0.027, 40, 40, 40},   // its name
    {0.08, 0.033, 0.34, 0.039, 90, 90, 90},   // its address
    {0.08, 0.052, 0.92, 0.0535, 20, 60, 120}, // the rule under the head
    {0.08, 0.95, 0.92, 0.952, 120, 120, 120}, // the rule at the foot
};

}  // namespace

Bytes skannatBrevhuvud(size_t byte) {
    const double pixlar = std::max(double(byte) / 3, 300.0 * 424);
    const size_t bredd = size_t(std::sqrt(pixlar * 210 / 297));
    const size_t höjd = size_t(pixlar / double(bredd));
    std::string bild(3 * bredd * höjd, '\0');
    uint64_t slump = 0x9E3779B97F4A7C15ULL;
    size_t i = 0;
    for (size_t y = 0; y < höjd; ++y) {
        const double fy = double(y) / double(höjd);
        for (size_t x = 0; x < bredd; ++x) {
            const double fx = double(x) / double(bredd);
            uint8_t r = 246, g = 244, b = 238;  // the paper
            for (const Tryck& t : tryck)
                if (fx >= t.x0 && fx < t.x1 && fy >= t.y0 && fy < t.y1) r = t.r, g = t.g, b = t.b;
            // The scanner's grain: a few levels either way, differing per channel.
            slump = slump * 6364136223846793005ULL + 1442695040888963407ULL;
            const auto korn = [&](uint8_t v, int skift) {
                return uint8_t(std::clamp(int(v) + int((slump >> skift) & 7) - 4, 0, 255));
            };
            bild[i++] = char(korn(r, 40));
            bild[i++] = char(korn(g, 48));
            bild[i++] = char(korn(b, 56));
        }
    }
    const std::string innehåll = "q 595 0 0 842 0 0 cm /Skanning Do Q";
    return pdfAvObjekt({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R "
                        "/Resources << /XObject << /Skanning 5 0 R >> >> >>",
                        pdfStröm("", innehåll),
                        pdfStröm("/Type /XObject /Subtype /Image /Width " + std::to_string(bredd) + " /Height " +
                                     std::to_string(höjd) + " /ColorSpace /DeviceRGB /BitsPerComponent 8",
                                 bild)});
}
