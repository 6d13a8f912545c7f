#include "Plattform/Lzfse/LzfseDecodeWindow.h"

#include "Plattform/Lzfse/LzfseFormat.h"

#include <algorithm>
#include <cstring>

namespace lzfse {
namespace {

// Room for a few blocks of the usual size beside the history: the window is
// moved down only once per several blocks.
constexpr size_t usualWindow = 4 * maxHistory;

}  // namespace

bool nextBlock(BlockWalker& walker, size_t size) {
    switch (walker.next()) {
        case BlockWalker::Next::damaged:
            throw DamagedStream("a damaged block");
        case BlockWalker::Next::end:
            if (walker.produced() != size) throw DamagedStream("the stream ends before its size");
            return false;
        case BlockWalker::Next::block:
            break;
    }
    return true;
}

void decodeBlock(BlockWalker& walker, OutputWindow out) {
    if (!walker.decode(out)) throw DamagedStream("a damaged block");
}

bool DecodeWindow::makeRoom(size_t keepFrom, size_t block, bool mayGrow) {
    if (fits(block)) return true;
    const size_t end = this->end();
    const size_t keep = std::max(std::min(keepFrom, end > maxHistory ? end - maxHistory : 0), start_);
    const size_t kept = end - keep;
    // What must stay and the block not fitting, they go into a buffer twice
    // their size, not one just large enough: a reader that keeps one large
    // value has each of its bytes copied a few times at most, where growing
    // a block at a time copied all it held each time. Otherwise what stays
    // is moved down, so a window whose reader keeps little stays small.
    if (kept + block > capacity_) {
        if (!mayGrow) return false;
        const size_t capacity = std::max(2 * (kept + block), usualWindow);
        auto larger = std::make_unique_for_overwrite<uint8_t[]>(capacity);
        if (kept > 0) std::memcpy(larger.get(), buffer_.get() + (keep - start_), kept);
        buffer_ = std::move(larger);
        capacity_ = capacity;
    } else if (keep > start_) {
        std::memmove(buffer_.get(), buffer_.get() + (keep - start_), kept);
    }
    moved_ += kept;
    start_ = keep;
    filled_ = kept;
    return true;
}

}  // namespace lzfse
