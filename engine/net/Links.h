#pragma once

#include <functional>
#include <string>

namespace engine {

using LinkOpener = std::function<void(const std::string& url)>;

/// Sets what shows a page to the player. With none, links are only reported.
void setLinkOpener(LinkOpener opener);

/// Opens a web or store page. An empty address does nothing.
void openUrl(const std::string& url);

} // namespace engine
