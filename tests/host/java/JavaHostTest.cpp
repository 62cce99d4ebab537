/*
 * Starts the test's host class in a Java process that loads the game's library, and judges it by
 * its exit status and its whole standard output, compared as one string. Two tests run variants of
 * the class directly. The third runs the game on a virtual desktop and, once the process has
 * ended, opens the save it left.
 */
#include "Classes/app/Keys.h"
#include "engine/storage/Store.h"
#include "tests/support/Eventually.h"
#include "tests/support/VirtualDesktop.h"

#include <gtest/gtest.h>

namespace vortanel::test {
namespace {

/// The command that runs a variant of the test's host class. The JVM prints its JNI complaints on
/// standard output, so a test that compares all of that sees them.
std::vector<std::string> javaHost(const std::string& variant) {
    // The list opens with an environment assignment, ahead of the program, so whatever runs it has
    // to accept one there.
    const std::filesystem::path hosts = VORTANEL_JAVA_HOSTS, binaries = VORTANEL_BINARY_DIR;
    return {"LC_ALL=C.UTF-8",
            VORTANEL_JAVA,
            "-Xcheck:jni",
            "-XX:+AllowUserSignalHandlers",
            "-XX:-UsePerfData",
            hosts / (variant + ".java"),
            binaries / "libvortanel.so",
            binaries / "libvortanel-probe.so"};
}

TEST(JavaHost, GetsEveryCallIntactLeavesNoReferenceAndKeepsTheCallersException) {
    Process java(javaHost("whole"));
    EXPECT_EQ(java.wait(), 0) << java.errors();
    // The call with -1 makes the host throw, so the one cancel line is the 7 sent from a second
    // thread.
    EXPECT_EQ(
        java.output(),
        "tweet 勇者 🧟 /tmp/𠮷.png\nline  b.png\ncancel 7\nvideo\nnotify FEVER 1800 1\nready true\npending mine\n");
}

TEST(JavaHost, MissingMethodsDoNothingAndLeaveNoException) {
    Process java(javaHost("misnamed"));
    EXPECT_EQ(java.wait(), 0) << java.errors();
    EXPECT_EQ(java.output(), "ready false\npending mine\n");
}

TEST(JavaHost, RunsTheGameAndReportsFromASecondThread) {
    const VirtualDesktop desktop;
    auto command = javaHost("whole");
    const auto saveFolder = desktop.saveFolder() / "セーブ🧟";
    command.insert(command.end(), {"--data-dir", saveFolder});
    Process java(desktop.inside(command));
    // Escape is held back until something has been printed, or it could arrive before the game is
    // ready for it.
    ASSERT_TRUE(eventually([&] { return !java.output().empty(); })) << java.errors();
    desktop.pressEscape();
    EXPECT_EQ(java.wait(), 0) << java.errors();
    EXPECT_EQ(java.output(), "reported\nnotify FEVER METER WAS MAX!! 1800 1\nexit 0\n");

    const engine::Store save(saveFolder);
    EXPECT_EQ(save.get(keys::maioHantei), 1);
    EXPECT_EQ(save.get(keys::rewardCheck), 7);
}

} // namespace
} // namespace vortanel::test
