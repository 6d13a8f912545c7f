#pragma once
// Tests run in a child process of their own, where the limits they set
// and the system calls they forbid stay.
#include <cstdint>
#include <functional>
#include <string>

namespace testhjalp {

// What `prov` returns (or the message it throws), run in a child; its
// first PIPE_BUF bytes. Its one thread takes no lock, which another
// thread may have held.
std::string iBarn(const std::function<std::string()>& prov);

// Every later call `anrop` (its number) of this process and of the
// programs it starts fails with `fel`, as under a sandbox that refuses
// it; false where no filter can be put in. The process makes only its own
// architecture's calls. System calls only, so it may be called between
// fork and exec.
bool vägraAnrop(long anrop, int fel);
// The same for the calls `anrop` whose argument `argument` (from 0) has any
// of the bits `flaggor` set: openat with O_TMPFILE, as a file system
// without it refuses it.
bool vägraAnropMed(long anrop, int argument, uint32_t flaggor, int fel);

}  // namespace testhjalp
