/*
 * Hands the arguments after the program's name to launch(), with the path behind /proc/self/exe,
 * or argv[0] where that link cannot be read.
 */
#include "host/desktop/Launcher.h"

int main(int argc, char** argv) {
    std::error_code withoutProc;
    const auto programFile = std::filesystem::read_symlink("/proc/self/exe", withoutProc);
    return vortanel::desktop::launch({argv + 1, argv + argc}, withoutProc ? argv[0] : programFile);
}
