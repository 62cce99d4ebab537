/*
 * Runs an X server without a screen, readies commands to run on it and reads back what was drawn.
 * The constructor waits until the server has told its display number, which inside() then puts
 * into the environment of a command. Windows are driven through xdotool processes, judged by their
 * exit status, while screenshots come straight from the frame buffer file.
 */
#include "tests/support/VirtualDesktop.h"

#include "tests/support/Eventually.h"
#include "tests/support/FileText.h"

#include <fmt/format.h>

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

namespace vortanel::test {

VirtualDesktop::VirtualDesktop()
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", fmt::format("{}x{}x24", width, height),
               "-fbdir", home_.path()}) {
    // The server picks a display and prints its number; the newline shows that the number is
    // whole, so "1\n" becomes ":1".
    if (!eventually([this] { return server_.output().ends_with('\n'); }))
        throw std::runtime_error("Xvfb did not start: " + server_.errors());
    display_ = fmt::format(":{}", std::stoi(server_.output()));
}

std::vector<std::string> VirtualDesktop::inside(std::vector<std::string> command) const {
    command.insert(command.begin(), {"-u", "XDG_DATA_HOME", "-u", "XDG_CONFIG_HOME", "-u", "LC_ALL", "-u",
                                     "LC_MESSAGES", "LANG=C.UTF-8", "HOME=" + home_.path().string(),
                                     "DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    return command;
}

bool VirtualDesktop::control(const std::vector<std::string>& commands) const {
    std::vector<std::string> command{"xdotool", "search", "--class", "."};
    if (!eventually([&] { return Process(inside(command)).wait() == 0; }))
        return false;
    // Appended to the search, the commands act on what it found in the same run.
    command.insert(command.end(), commands.begin(), commands.end());
    return Process(inside(command)).wait() == 0;
}

namespace {
// A message box has no class, unlike the game's window; the root window, always found, has none either.
const std::vector<std::string> classless{"xdotool", "search", "--onlyvisible", "--class", "^$"};
} // namespace

bool VirtualDesktop::showsMessageBox() const {
    Process search(inside(classless));
    // The root window alone gives one line, so a message box makes it two.
    return search.wait() == 0 && std::ranges::count(search.output(), '\n') >= 2;
}

bool VirtualDesktop::closeMessageBox() const {
    if (!eventually([this] { return showsMessageBox(); }))
        return false;
    std::vector<std::string> command = classless;
    command.insert(command.end(), {"key", "--window", "%@", "Return"});
    return Process(inside(command)).wait() == 0;
}

engine::Image VirtualDesktop::screenshot() const {
    // The server's frame buffer is an XWD file: a header, a colour map, then rows of blue, green, red,
    // unused.
    const std::string dump = readFile(home_.path() / "Xvfb_screen0");
    const auto field = [&](std::size_t index) {
        std::uint32_t value = 0;
        std::memcpy(&value, &dump.at(4 * index), sizeof value);
        return ntohl(value);
    };
    const std::size_t headerSize = field(0), colors = field(19);
    // With a header of 160 bytes and 256 colours the pixels would begin at 160 + 12 * 256 = 3232.
    std::size_t offset = headerSize + 12 * colors;
    const auto next = [&] { return static_cast<std::uint8_t>(dump.at(offset++)); };
    engine::Image image{width, height};
    for (engine::Pixel& pixel : image.pixels) {
        // The bytes 10, 20, 30, 0 become red 30, green 20, blue 10; the fourth is read only to
        // reach the next pixel.
        const std::uint8_t blue = next(), green = next(), red = next();
        pixel = {red, green, blue, 255};
        next();
    }
    return image;
}

} // namespace vortanel::test
