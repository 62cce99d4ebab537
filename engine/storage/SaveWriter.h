#pragma once

#include "engine/storage/SaveFolder.h"

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Commits submitted changes to a save folder a few times a second, and keeps them until that succeeds.
class SaveWriter {
public:
    explicit SaveWriter(std::unique_ptr<SaveFolder> folder);

    /// Queues changes that belong together. Never waits for the disk.
    void submit(StoredValues changes);

    /// Writes everything queued, on the calling thread.
    bool commit();

    std::vector<SaveNotice> takeNotices();

    /// Whether the last write failed because another program held the save.
    bool heldElsewhere();

private:
    void run(const std::stop_token& stop);

    std::mutex diskMutex_; ///< Guards the next three.
    std::unique_ptr<SaveFolder> folder_;
    bool failing_ = false;
    bool heldElsewhere_ = false;

    std::mutex queueMutex_; ///< Guards the next two.
    StoredValues queued_;
    std::vector<SaveNotice> notices_;

    std::jthread thread_;
};

} // namespace engine
