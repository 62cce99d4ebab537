/*
 * Holds the values in memory behind one mutex and passes changes on frame by frame. write() marks
 * an entry and lists it once; endFrame() copies the listed entries into one batch for the writer,
 * and flush() then commits on the calling thread. Without a directory there is no writer, and
 * nothing is listed.
 */
#include "engine/storage/Store.h"

#include "engine/storage/SaveWriter.h"

#include <utility>

namespace engine {

Store::Store(const std::filesystem::path& directory) {
    if (directory.empty())
        return;
    auto folder = std::make_unique<SaveFolder>(directory);
    for (const auto& [name, value] : folder->values())
        insert(name, value);
    writer_ = std::make_unique<SaveWriter>(std::move(folder));
}

Store::~Store() {
    flush();
}

std::optional<StoredValue> Store::getRaw(std::string_view name) const {
    const std::lock_guard lock(mutex_);
    const StoredValue* value = find(name);
    return value ? std::optional(*value) : std::nullopt;
}

void Store::setRaw(KeyName name, StoredValue value) {
    const std::lock_guard lock(mutex_);
    write(name, std::move(value));
}

void Store::endFrame() {
    const std::lock_guard lock(mutex_);
    if (changed_.empty())
        return;
    StoredValues changes;
    for (Entry* entry : changed_) {
        changes.emplace(entry->name, entry->value);
        entry->changed = false;
    }
    changed_.clear();
    writer_->submit(std::move(changes));
}

bool Store::flush() {
    endFrame();
    // By now endFrame() has released the mutex, so other threads can use the values while the disk
    // is busy.
    return !writer_ || writer_->commit();
}

std::vector<SaveNotice> Store::takeNotices() {
    return writer_ ? writer_->takeNotices() : std::vector<SaveNotice>();
}

bool Store::saveHeldElsewhere() const {
    return writer_ && writer_->heldElsewhere();
}

const StoredValue* Store::find(const KeyName& name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : &found->second->value;
}

Store::Entry& Store::insert(std::string_view name, StoredValue value) {
    auto entry = std::make_unique<Entry>(Entry{std::string(name), std::move(value)});
    // The key views the string inside the heap-allocated entry, not the caller's, so it stays
    // valid when the map rehashes. An entry's name must therefore not change while it is in the
    // map.
    const KeyName ownName(entry->name);
    return *entries_.emplace(ownName, std::move(entry)).first->second;
}

void Store::write(const KeyName& name, StoredValue value) {
    Entry* entry = nullptr;
    if (const auto found = entries_.find(name); found == entries_.end()) {
        entry = &insert(name, std::move(value));
    } else {
        entry = found->second.get();
        // The type counts too: a float 1 over an integer 1 is a change, the same integer again is
        // not.
        if (entry->value == value)
            return;
        entry->value = std::move(value);
    }
    // Set to 5 and then to 7 within one frame, an entry is listed once and submitted as 7.
    if (writer_ && !std::exchange(entry->changed, true))
        changed_.push_back(entry);
}

} // namespace engine
