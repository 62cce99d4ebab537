#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// A value as it is stored, whatever its key expects.
using StoredValue = std::variant<std::int64_t, float, double, std::string>;
using StoredValues = std::map<std::string, StoredValue>;

/// Something about the save that the player should be told.
enum class SaveNotice {
    Restored,     ///< The save was damaged, and the backup took its place.
    Missing,      ///< The save was gone, and the backup took its place.
    Unopened,     ///< The save could not be opened, and the backup took its place.
    Lost,         ///< The save was damaged and there was no usable backup.
    LostMissing,  ///< The save was gone and the backup could not be used.
    LostUnopened, ///< The save could not be opened and there was no usable backup.
    WriteFailed,  ///< Changes cannot be written for now; they are kept and tried again.
};

} // namespace engine
