#include "tests/support/Process.h"
#include "tests/support/Eventually.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

namespace vortanel::test {
namespace {

/// Set for a copy of the tests that starts a child, tells its number and waits to be ended.
constexpr const char* holdsAChild = "VORTANEL_HOLDS_A_CHILD";

/// Whether a process has ended, even if nobody has collected it yet.
bool hasEnded(pid_t id) {
    const char state = stateOf(id);
    return state == 0 || state == 'Z';
}

// Tests that are ended from outside, by a run that times out or a press of Ctrl-C, do not leave their
// children behind them, such as an X server or a game.
TEST(Process, ItsChildrenEndWithTheTestsThatStartedThem) {
    if (std::getenv(holdsAChild)) {
        Process child({"sh", "-c", "echo $$ && exec sleep infinity"});
        ASSERT_TRUE(eventually([&] { return child.output().ends_with('\n'); }));
        std::cout << "child " << child.output() << std::flush;
        for (;;)
            ::pause();
    }
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(number));
        // What the copy of the tests leaves on its way out goes with this folder.
        const engine::TemporaryFolder scratch;
        Process tests({"TMPDIR=" + scratch.path().string(), std::string(holdsAChild) + "=1", program,
                       "--gtest_filter=Process.ItsChildrenEndWithTheTestsThatStartedThem"});
        const auto told = [&] { return tests.output().find("child "); };
        ASSERT_TRUE(eventually([&] { return tests.output().ends_with('\n') && told() != std::string::npos; }))
            << tests.output() << tests.errors();
        const pid_t child = std::stoi(tests.output().substr(told() + 6));
        tests.signal(number);
        EXPECT_EQ(tests.wait(), 128 + number);
        EXPECT_TRUE(hasEnded(child));
        if (!hasEnded(child))
            ::kill(child, SIGKILL);
    }
}

// A child that something else collected, as a wait for any child does, ended in a way that nobody can tell:
// not a success.
TEST(Process, AChildThatSomethingElseCollectedDidNotEndWell) {
    Process child({"false"});
    ASSERT_GT(::waitpid(-1, nullptr, 0), 0);
    EXPECT_EQ(child.wait(), -1);
}

} // namespace
} // namespace vortanel::test
