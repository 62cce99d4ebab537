#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vortanel::test {

/// While it lives the calling thread, and those that it starts, are held to the permissions of files, even
/// as root.
class HeldToPermissions {
public:
    HeldToPermissions() {
        ::syscall(SYS_capget, &header_, usual_);
        __user_cap_data_struct held[2]{usual_[0], usual_[1]};
        held[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
        ::syscall(SYS_capset, &header_, held);
    }
    ~HeldToPermissions() { ::syscall(SYS_capset, &header_, usual_); }
    HeldToPermissions(const HeldToPermissions&) = delete;
    HeldToPermissions& operator=(const HeldToPermissions&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct usual_[2]{};
};

} // namespace vortanel::test
