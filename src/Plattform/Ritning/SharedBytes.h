#pragma once
// Bytes shared read-only by whoever holds them: kept in this process's
// memory, or in a memory file sealed against every change and mapped,
// which a child process can be given as it is instead of a copy. A page
// of tens of megabytes copied out of a user's PDF goes so from the child
// that copied it to the judge and into the invoice without being copied
// again.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class SharedBytes {
public:
    // `bytes`, kept in memory.
    static std::shared_ptr<const SharedBytes> held(std::string bytes);
    // The memory file `fd` (made with MFD_ALLOW_SEALING), taken over: its
    // first `size` bytes kept, the rest cut off, sealed and mapped. None
    // (and `fd` closed) when it is shorter or any step fails: `failed`,
    // where given, then names the step ("cannot be sealed"), errno why.
    static std::shared_ptr<const SharedBytes> sealed(int fd, size_t size, const char** failed = nullptr);

    ~SharedBytes();
    SharedBytes(const SharedBytes&) = delete;
    SharedBytes& operator=(const SharedBytes&) = delete;

    std::span<const uint8_t> bytes() const { return {reinterpret_cast<const uint8_t*>(data_), size_}; }
    std::string_view text() const { return {data_, size_}; }
    size_t size() const { return size_; }
    // The sealed memory file holding exactly these bytes, for a child
    // process to read; -1 when they are kept in memory.
    int file() const { return fd_; }

private:
    SharedBytes() = default;
    std::string held_;
    const char* data_ = nullptr;
    size_t size_ = 0;
    int fd_ = -1;
    void* mapped_ = nullptr;
};
