/*
 * Runs test code in a forked child and passes its string result back through a pipe. Also installs
 * seccomp filters, which the process and the programs it starts keep, so that chosen system calls
 * fail with a given errno. Each filter loads the call number and allows every call it does not
 * match.
 */
#include "Barnprov.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <iterator>

namespace testhjalp {

std::string iBarn(const std::function<std::string()>& prov) {
    int rör[2];
    // Without a pipe, no child is started.
    if (pipe(rör) != 0) return "no pipe";
    const pid_t barn = fork();
    if (barn == 0) {
        std::string svar;
        try {
            svar = prov();
        } catch (const std::exception& e) {
            svar = e.what();
        }
        // Up to PIPE_BUF bytes, one write arrives whole.
        _exit(write(rör[1], svar.data(), std::min<size_t>(svar.size(), PIPE_BUF)) < 0);
    }
    // The parent's write end is closed so that read returns 0, not blocking, when the child wrote
    // nothing. Waiting before reading cannot stall, because the child writes at most PIPE_BUF
    // bytes.
    close(rör[1]);
    int status = 0;
    waitpid(barn, &status, 0);
    char svar[PIPE_BUF];
    const ssize_t n = read(rör[0], svar, sizeof svar);
    close(rör[0]);
    // A failed read counts as an empty answer; a child killed by a signal gives "the child died".
    return WIFEXITED(status) ? std::string(svar, static_cast<size_t>(std::max<ssize_t>(n, 0))) : "the child died";
}

namespace {

bool medFilter(const sock_filter* filter, size_t antal) {
    const sock_fprog program{static_cast<unsigned short>(antal), const_cast<sock_filter*>(filter)};
    // Setting no_new_privs first lets a process without privileges install the filter.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

bool vägraAnrop(long anrop, int fel) {
    const sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(anrop), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<uint32_t>(fel)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    return medFilter(filter, std::size(filter));
}

bool vägraAnropMed(long anrop, int argument, uint32_t flaggor, int fel) {
    // The argument's low 32 bits, on a little-endian machine.
    const uint32_t argumentet = static_cast<uint32_t>(offsetof(seccomp_data, args) + 8 * static_cast<size_t>(argument));
    // Another call number skips three instructions to ALLOW. If the argument shares any bit with
    // flaggor, the call fails with fel; otherwise it is allowed.
    const sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<uint32_t>(anrop), 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, argumentet),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, flaggor, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<uint32_t>(fel)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    return medFilter(filter, std::size(filter));
}

}  // namespace testhjalp
