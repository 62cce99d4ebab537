/*
 * Stores the share text, has the director capture the screen and, if that worked, hands text and
 * picture to the host's dialog.
 */
#include "Classes/common/Share.h"

#include "Classes/app/BuildSettings.h"
#include "Classes/app/Keys.h"
#include "Classes/app/NativeCodeLauncher.h"
#include "Classes/common/Engine.h"

namespace vortanel {
namespace {

/// A build with no link leaves the text as it is, rather than point at nothing.
std::string withShareLink(const std::string& text) {
    const std::string& link = buildSettings().shareLink;
    return link.empty() ? text : text + "\n【iOS/Android】" + link;
}

} // namespace

void shareScreenshot(const std::string& text, std::function<void(bool captured)> done,
                     std::function<void()> taken) {
    store().set(keys::tweetStr, text);
    director().captureScreen(
        "screenshot.png",
        [done = std::move(done)](bool captured, const auto& file) {
            if (captured) {
                // The text is read back from the store only now, so the key has to keep it until
                // the capture reports.
                const std::string message = withShareLink(store().get(keys::tweetStr));
                NativeCodeLauncher::openTweetDialog(message.c_str(), file.c_str());
                engine::log("filePath = {}", file.string());
            }
            // This runs after a failed capture too, and after the dialog call when there is a
            // picture.
            done(captured);
        },
        std::move(taken));
}

} // namespace vortanel
