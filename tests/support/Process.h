#pragma once

#include "engine/core/TemporaryFolder.h"

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace vortanel::test {

/// A child process whose output is collected. One that is still running at the end is terminated, as it is
/// when a signal ends the tests.
class Process {
public:
    /// The command goes through env(1), so it may begin with "-u NAME" and "NAME=value" words.
    explicit Process(std::vector<std::string> command, const std::string& input = "");
    ~Process();

    void signal(int number) const;
    bool isRunning();
    /// The exit status; 128 plus the signal that ended it; or -1 when it will not end or cannot be known.
    int wait();

    std::string output() const;
    std::string errors() const;

private:
    engine::TemporaryFolder folder_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

/// The state of a process, or of a thread by its own number, as the kernel gives it: 'R' running, 'S'
/// asleep, 'Z' ended but not yet collected, and so on; or 0 when there is none.
char stateOf(pid_t id);

} // namespace vortanel::test
