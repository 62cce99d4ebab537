#pragma once

/// The plain functions behind NativeCodeLauncher, which the shared library exports. Each passes its call to
/// the current host and reports it as an event, under the name of the Java host's method.
extern "C" {
void openTweetDialogJNI(const char* text, const char* imagePath);
void openLineDialogJNI(const char* text, const char* imagePath);
void notifiShowJNI(const char* message, int delaySeconds, int id);
void notifiCancelJNI(int id);
bool canShowJni();
void showJni();
}

namespace vortanel {

/// The game's side of the bridge to its host. A call that the host cannot serve does nothing.
class NativeCodeLauncher {
public:
    /// Opens a share dialog with a text and a captured picture.
    static void openTweetDialog(const char* text, const char* imagePath) {
        openTweetDialogJNI(text, imagePath);
    }
    static void openLineDialog(const char* text, const char* imagePath) {
        openLineDialogJNI(text, imagePath);
    }

    /// Schedules a local notification, or cancels the one with that id.
    static void notifiShow(const char* message, int delaySeconds, int id) {
        notifiShowJNI(message, delaySeconds, id);
    }
    static void notifiCancel(int id) { notifiCancelJNI(id); }

    /// Whether a rewarded video is ready.
    static bool canShow() { return canShowJni(); }
    /// Plays a rewarded video; the outcome arrives under `keys::rewardCheck`.
    static void show() { showJni(); }

    /// No host has leaderboards or achievements: these do nothing.
    static void loginGameCenter() {}
    static void openRanking() {}
    static void postHighScore(int /*board*/, int /*score*/) {}
    static void openAchievement() {}
    static void postAchievement(int /*achievement*/, int /*percent*/) {}
};

} // namespace vortanel
