/*
 * Moves whole files in and out as raw bytes, turning failures into exceptions.
 */
#include "tools/art/FileBytes.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace art {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    // A bare file name has no parent folder until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    // Flushing brings out a failed write before the stream is tested.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace art
