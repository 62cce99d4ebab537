/*
 * Gathers submitted changes in a queue and writes them to the save folder from a thread of its own
 * every 500 ms, or on the caller's thread through commit(). One mutex guards the queue and the
 * notices, the other the folder, so that submit() need not wait for a write. Where both are
 * needed, the disk's is taken first.
 */
#include "engine/storage/SaveWriter.h"

#include "engine/core/Log.h"
#include "engine/storage/Database.h"

#include <condition_variable>

namespace engine {
namespace {
constexpr std::chrono::milliseconds commitInterval{500};
}

SaveWriter::SaveWriter(std::unique_ptr<SaveFolder> folder) : folder_(std::move(folder)) {
    if (const auto notice = folder_->openingNotice())
        notices_.push_back(*notice);
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

void SaveWriter::submit(StoredValues changes) {
    const std::lock_guard lock(queueMutex_);
    for (auto& [name, value] : changes)
        queued_.insert_or_assign(name, std::move(value));
}

bool SaveWriter::commit() {
    const std::lock_guard diskLock(diskMutex_);
    std::unique_lock queueLock(queueMutex_);
    // Emptying the queue loses nothing if the write fails: the folder merges these changes into
    // its unwritten ones before it touches the disk, so a later commit retries them even when the
    // queue is empty.
    const StoredValues changes = std::exchange(queued_, {});
    queueLock.unlock();

    try {
        folder_->write(changes);
        heldElsewhere_ = false;
        if (std::exchange(failing_, false))
            warn("saving works again");
    } catch (const std::runtime_error& error) {
        heldElsewhere_ = dynamic_cast<const DatabaseInUse*>(&error) != nullptr;
        if (!std::exchange(failing_, true)) {
            warn("cannot save, will keep trying: {}", error.what());
            queueLock.lock();
            notices_.push_back(SaveNotice::WriteFailed);
        }
    }
    return !failing_;
}

std::vector<SaveNotice> SaveWriter::takeNotices() {
    const std::lock_guard lock(queueMutex_);
    return std::exchange(notices_, {});
}

bool SaveWriter::heldElsewhere() {
    const std::lock_guard lock(diskMutex_);
    return heldElsewhere_;
}

void SaveWriter::run(const std::stop_token& stop) {
    std::mutex mutex;
    std::condition_variable_any sleeper;
    std::unique_lock lock(mutex);
    // A stop ends the loop without a last commit, so whatever is still queued must be committed
    // beforehand, as the store's destructor does.
    while (!sleeper.wait_for(lock, stop, commitInterval, [&] { return stop.stop_requested(); }))
        commit();
}

} // namespace engine
