#include "Plattform/Ritning/SharedBytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

std::shared_ptr<const SharedBytes> SharedBytes::held(std::string bytes) {
    std::shared_ptr<SharedBytes> shared(new SharedBytes);
    shared->held_ = std::move(bytes);
    shared->data_ = shared->held_.data();
    shared->size_ = shared->held_.size();
    return shared;
}

std::shared_ptr<const SharedBytes> SharedBytes::sealed(int fd, size_t size) {
    std::shared_ptr<SharedBytes> shared(new SharedBytes);
    shared->fd_ = fd;
    struct stat st {};
    if (fstat(fd, &st) != 0 || st.st_size < 0 || uint64_t(st.st_size) < size) return nullptr;
    if (uint64_t(st.st_size) > size && ftruncate(fd, off_t(size)) != 0) return nullptr;
    // Sealing fails while anyone still maps the file writable: once sealed,
    // no process can change a byte of it.
    if (fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) return nullptr;
    if (size > 0) {
        void* mapped = mmap(nullptr, size, PROT_READ, MAP_SHARED | MAP_POPULATE, fd, 0);
        if (mapped == MAP_FAILED) return nullptr;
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
