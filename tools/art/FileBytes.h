#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace art {

/// The bytes of a file. Throws, naming the file, if it cannot be read.
std::string readFile(const std::filesystem::path& file);
/// Writes the bytes, making the folders on the way. Throws, naming the file, if it cannot be written.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace art
