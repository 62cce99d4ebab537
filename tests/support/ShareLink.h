#pragma once

#include "Classes/app/BuildSettings.h"

#include <string>
#include <utility>

namespace vortanel::test {

/// Gives the build another share link for as long as it lives.
class ShareLink {
public:
    explicit ShareLink(std::string link)
        : usual_(std::exchange(buildSettings().shareLink, std::move(link))) {}
    ~ShareLink() { buildSettings().shareLink = usual_; }
    ShareLink(const ShareLink&) = delete;
    ShareLink& operator=(const ShareLink&) = delete;

private:
    std::string usual_;
};

} // namespace vortanel::test
