/*
 * Keeps bytes that any holder reads but none changes: either a string owned in memory, or a memory
 * file trimmed to size, sealed and mapped read-only. The destructor unmaps and closes whatever the
 * object holds.
 */
#include "Plattform/Ritning/SharedBytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

std::shared_ptr<const SharedBytes> SharedBytes::held(std::string bytes) {
    // The constructor is private, so `make_shared` cannot reach it.
    std::shared_ptr<SharedBytes> shared(new SharedBytes);
    shared->held_ = std::move(bytes);
    shared->data_ = shared->held_.data();
    shared->size_ = shared->held_.size();
    return shared;
}

std::shared_ptr<const SharedBytes> SharedBytes::sealed(int fd, size_t size, const char** failed) {
    std::shared_ptr<SharedBytes> shared(new SharedBytes);
    shared->fd_ = fd;
    // Dropping `shared` runs the destructor, which closes `fd`; errno is saved around it so the
    // caller still sees the failing step's cause.
    const auto none = [&](const char* step) -> std::shared_ptr<const SharedBytes> {
        if (failed) *failed = step;
        const int error = errno;
        shared.reset();
        errno = error;
        return nullptr;
    };
    struct stat st {};
    if (fstat(fd, &st) != 0) return none("cannot be looked at");
    if (st.st_size < 0 || uint64_t(st.st_size) < size) {
        errno = EINVAL;
        return none("is shorter than its answer");
    }
    if (uint64_t(st.st_size) > size && ftruncate(fd, off_t(size)) != 0) return none("cannot be cut to its answer");
    // Sealing fails while anyone still maps the file writable: once sealed,
    // no process can change a byte of it.
    if (fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0)
        return none("cannot be sealed");
    // A zero length is never mapped: `data_` stays null, and `text()` and `bytes()` are empty.
    if (size > 0) {
        void* mapped = mmap(nullptr, size, PROT_READ, MAP_SHARED | MAP_POPULATE, fd, 0);
        if (mapped == MAP_FAILED) return none("cannot be mapped");
        shared->mapped_ = mapped;
        shared->data_ = static_cast<const char*>(mapped);
    }
    shared->size_ = size;
    return shared;
}

SharedBytes::~SharedBytes() {
    if (mapped_) munmap(mapped_, size_);
    if (fd_ >= 0) close(fd_);
}
