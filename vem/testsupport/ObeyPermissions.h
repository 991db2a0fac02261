#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While the object lives, this thread (and a process it forks) obeys file permissions
// as their owner would, the superuser included: it gives up overriding them.
class ObeyPermissions {
public:
    ObeyPermissions() {
        syscall(SYS_capget, &mHeader, mSaved);
        __user_cap_data_struct reduced[2] = {mSaved[0], mSaved[1]};
        reduced[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        syscall(SYS_capset, &mHeader, reduced);
    }
    ~ObeyPermissions() { syscall(SYS_capset, &mHeader, mSaved); }
    ObeyPermissions(const ObeyPermissions&) = delete;
    ObeyPermissions& operator=(const ObeyPermissions&) = delete;

private:
    __user_cap_header_struct mHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct mSaved[2]{};
};
