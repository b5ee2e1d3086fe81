// Makes the system refuse a call in a process of a test's own, as an old kernel or a machine out of resources would.
#pragma once

#include <cstddef>
#include <functional>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

/// From now on this process, and every process that it starts, fails the system call numbered `call` with `error`.
/// False when the system would not have it.
inline bool refuse(long call, int error) {
    sock_filter checks[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{.len = static_cast<unsigned short>(std::size(checks)), .filter = checks};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

/// Runs `body` in a process of its own, where `call` fails with `error`. Answers the process's wait status; the body's
/// answer is its exit code.
inline int statusWithout(long call, int error, const std::function<int()>& body) {
    const pid_t process = fork();
    if (process == 0)
        _exit(refuse(call, error) ? body() : 127);
    int status = -1;
    waitpid(process, &status, 0);
    return status;
}

} // namespace support
