#pragma once

#include "Classes/app/Host.h"
#include "host/desktop/Programs.h"
#include "host/desktop/Toasts.h"

#include <map>

namespace vortanel::desktop {

/// Serves the game's requests with what a Linux desktop has, and tells the player how saving goes.
class DesktopHost : public Host {
public:
    explicit DesktopHost(Overlay& overlay);
    ~DesktopHost() override;

    /// Both keep the picture in the user's pictures folder and put the text on the clipboard.
    void openTweetDialog(const std::string& text, const std::string& imagePath) override;
    void openLineDialog(const std::string& text, const std::string& imagePath) override;
    /// It only appears if the game is still running by then.
    void showNotification(const std::string& message, int delaySeconds, int id) override;
    void cancelNotification(int id) override { notifications_.erase(id); }
    bool canShowVideo() override { return true; }
    void showVideo() override;

    bool isShowingVideo() const { return video_ != nullptr; }
    /// Reports the video, if there is one, as failed.
    void breakOffVideo();

    /// Does whatever has fallen due. To be called often, in the background too.
    void poll();

private:
    struct Notification {
        std::string message;
        std::int64_t due;
    };

    void endVideo(int result);
    void openLink(const std::string& url);
    void postDueNotifications();

    Overlay& overlay_;
    Toasts toasts_;
    Programs programs_;
    std::map<int, Notification> notifications_;
    engine::Ref<engine::Node> video_;
};

} // namespace vortanel::desktop
