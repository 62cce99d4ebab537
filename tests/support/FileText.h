#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vortanel::test {

/// The bytes of a file; empty when there is none.
inline std::string readFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

} // namespace vortanel::test
