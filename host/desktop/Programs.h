#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace vortanel::desktop {

/// Starts the desktop's own programs, never through a shell and without waiting for them.
class Programs {
public:
    /// `onFailure` runs, now or in a later `poll`, if the program cannot be started or ends with an error.
    void start(std::vector<std::string> command, std::function<void()> onFailure);

    /// Collects the programs that have ended.
    void poll();

private:
    struct Child {
        pid_t id;
        std::function<void()> onFailure;
    };

    std::vector<Child> children_;
};

} // namespace vortanel::desktop
