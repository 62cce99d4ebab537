/*
 * Keeps one process-wide opener; a non-empty address is reported as an event before the opener, if
 * set, receives it.
 */
#include "engine/net/Links.h"

#include "engine/core/Events.h"

namespace engine {
namespace {
LinkOpener currentOpener;
}

void setLinkOpener(LinkOpener opener) {
    currentOpener = std::move(opener);
}

void openUrl(const std::string& url) {
    if (url.empty())
        return;
    report(EventKind::Link, url);
    if (currentOpener)
        currentOpener(url);
}

} // namespace engine
