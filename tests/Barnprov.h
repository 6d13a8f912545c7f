#pragma once
// Tests run in a child process of their own, where the limits they set
// and the system calls they forbid stay.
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

}  // namespace testhjalp
