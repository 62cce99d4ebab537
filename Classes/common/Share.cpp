#include "Classes/common/Share.h"

#include "Classes/app/BuildSettings.h"
#include "Classes/app/Keys.h"
#include "Classes/app/NativeCodeLauncher.h"
#include "Classes/common/Engine.h"

namespace vortanel {

void shareScreenshot(const std::string& text, std::function<void(bool captured)> done) {
    store().set(keys::tweetStr, text);
    director().captureScreen("screenshot.png", [done = std::move(done)](bool captured, const auto& file) {
        if (captured) {
            const std::string message =
                store().get(keys::tweetStr) + "\n【iOS/Android】" + buildSettings().shareLink;
            NativeCodeLauncher::openTweetDialog(message.c_str(), file.c_str());
            engine::log("filePath = {}", file.string());
        }
        done(captured);
    });
}

} // namespace vortanel
