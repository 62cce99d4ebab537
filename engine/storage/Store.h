#pragma once

#include "engine/storage/Key.h"
#include "engine/storage/Value.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

class SaveWriter;

/// The persistent key/value store. It is read from memory and may be used from any thread; the changes of
/// finished frames reach the disk within a second, on a thread of their own.
class Store {
public:
    /// Opens the save in `directory`; with an empty path the store lives in memory only. Throws
    /// engine::Refusal or std::runtime_error, as SaveFolder does, when the save cannot be played on.
    explicit Store(const std::filesystem::path& directory = {});
    ~Store();

    /// The value within the key's range; its default when absent, of another type or not a number.
    template <class T>
    T get(const Key<T>& key) const {
        const std::lock_guard lock(mutex_);
        return read(key);
    }

    template <class T>
    void set(const Key<T>& key, std::type_identity_t<T> value) {
        setRaw(key.name, Stored<T>(std::move(value)));
    }

    /// Adds to a number, stopping at the ends of the key's range, and returns the new value.
    template <class T>
    T add(const Key<T>& key, std::type_identity_t<T> delta) {
        const std::lock_guard lock(mutex_);
        const T sum = std::clamp(saturatingSum(read(key), delta), key.min, key.max);
        write(key.name, Stored<T>(sum));
        return sum;
    }

    /// Access by name, with no type, default or range.
    std::optional<StoredValue> getRaw(std::string_view name) const;
    void setRaw(KeyName name, StoredValue value);

    /// Releases the changes made so far for writing. They are committed together or not at all.
    void endFrame();

    /// Writes every change now. False when that failed; it is then retried in the background.
    bool flush();

    /// What the player has not yet been told about the save.
    std::vector<SaveNotice> takeNotices();

    /// Whether the last write failed because another program held the save.
    bool saveHeldElsewhere() const;

private:
    template <class T>
    using Stored = std::conditional_t<std::is_integral_v<T>, std::int64_t, T>;

    struct Entry {
        std::string name;
        StoredValue value;
        bool changed = false;
    };
    struct NameHash {
        std::size_t operator()(const KeyName& name) const noexcept { return name.hash; }
    };

    template <class T>
    static T saturatingSum(T a, T b) {
        if constexpr (std::is_integral_v<T>) {
            T sum;
            if (__builtin_add_overflow(a, b, &sum))
                return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
            return sum;
        } else {
            return std::isnan(b) ? a : a + b;
        }
    }

    template <class T>
    T read(const Key<T>& key) const {
        const auto* stored = std::get_if<Stored<T>>(find(key.name));
        if (!stored)
            return T(key.fallback);
        if constexpr (std::is_arithmetic_v<T>)
            return std::isnan(*stored) ? key.fallback
                                       : static_cast<T>(std::clamp<Stored<T>>(*stored, key.min, key.max));
        else
            return *stored;
    }

    const StoredValue* find(const KeyName& name) const;
    Entry& insert(std::string_view name, StoredValue value);
    void write(const KeyName& name, StoredValue value);

    mutable std::mutex mutex_;
    std::unordered_map<KeyName, std::unique_ptr<Entry>, NameHash> entries_; ///< Keys view their entry's name.
    std::vector<Entry*> changed_;
    std::unique_ptr<SaveWriter> writer_;
};

} // namespace engine
