/*
 * Answers the game's requests with what the desktop offers: the clipboard, copied pictures,
 * toasts, other programs and a video clip on the overlay. Some requests act at once, while
 * notifications wait in a map until poll() finds them due. poll() also looks after the started
 * programs and turns the store's notices into toasts, so it has to be called regularly. A video
 * holds the director from showVideo() until endVideo(), through which both its normal end and a
 * break-off pass.
 */
#include "host/desktop/DesktopHost.h"

#include "Classes/app/Localize.h"
#include "Classes/common/Engine.h"
#include "engine/net/Links.h"
#include "host/desktop/Folders.h"
#include "host/desktop/VideoClip.h"

#include <SDL.h>

namespace vortanel::desktop {
namespace {

// These are the results that endVideo() gives to nativeMioCallbackComplete: 1 when the clip itself
// calls back, 2 when breakOffVideo() cuts it short.
constexpr int videoWatched = 1, videoFailed = 2;

std::string wordingOf(engine::SaveNotice notice) {
    using enum engine::SaveNotice;
    // Whatever could not be used is kept beside the save, under another name.
    const std::string folder = std::filesystem::absolute(engine::writablePath()).string();
    // Where a file was kept, the sentence ends just before the folder in all three languages, so
    // one `+ folder` serves whichever was picked.
    switch (notice) {
    case Restored:
        return Localize::localize(
                   "存档已损坏，已从最近的备份恢复。\n损坏的文件保留在 ",
                   "Your save was damaged.\nIts latest backup has been restored; the damaged file is kept in ",
                   "セーブデータが壊れていたため、\n最新のバックアップから復元しました。\n壊れたファイルの保存先：") +
               folder;
    // No file is left over to point to here, so no folder is named.
    case Missing:
        return Localize::localize("找不到存档，已从最近的备份恢复。",
                                  "Your save was missing.\nIts latest backup has been restored.",
                                  "セーブデータが見つからないため、\n最新のバックアップから復元しました。");
    case Unopened:
        return Localize::localize(
                   "无法打开存档，已从最近的备份恢复。\n无法打开的文件保留在 ",
                   "Your save could not be opened.\nIts latest backup has been restored; the file is kept in ",
                   "セーブデータを開けなかったため、\n最新のバックアップから復元しました。\n開けなかったファイルの保存先：") +
               folder;
    case Lost:
        return Localize::localize(
                   "存档已损坏且没有可用的备份，将从头开始。\n损坏的文件保留在 ",
                   "Your save was damaged and has no usable backup.\nA new game begins; the damaged file is kept in ",
                   "セーブデータが壊れていて復元できないため、\n最初から始めます。\n壊れたファイルの保存先：") +
               folder;
    case LostMissing:
        return Localize::localize(
                   "找不到存档，备份也无法使用，将从头开始。\n备份文件保留在 ",
                   "Your save was missing and its backup could not be used. A new game begins; the backup is kept "
                   "in ",
                   "セーブデータが見つからず、\nバックアップも使えないため、\n最初から始めます。\nバックアップの保存先：") +
               folder;
    case LostUnopened:
        return Localize::localize(
                   "无法打开存档，也没有可用的备份，将从头开始。\n无法使用的文件保留在 ",
                   "Your save could not be opened and has no usable backup. A new game begins; anything unusable "
                   "is kept in ",
                   "セーブデータを開けず、\n使えるバックアップもないため、\n最初から始めます。\n使えなかったファイルの保存先：") +
               folder;
    // This case leaves the switch for the return below it, which also gives the function a value
    // on every path.
    case WriteFailed:
        break;
    }
    return Localize::localize(
        "无法保存进度，正在不断重试。\n磁盘是否已满或为只读？",
        "Progress cannot be saved; still trying.\nIs the disk full or read-only?",
        "セーブできません。再試行を続けます。\nディスクの空きと権限を確認してください。");
}

} // namespace

DesktopHost::DesktopHost(Overlay& overlay) : overlay_(overlay), toasts_(overlay) {
    engine::setLinkOpener([this](const std::string& url) { openLink(url); });
}

DesktopHost::~DesktopHost() {
    // The opener captured `this`, so it has to be withdrawn before the object goes.
    engine::setLinkOpener(nullptr);
    // The overlay is only borrowed and outlives this object. A clip left on it would keep a
    // callback into a host that is gone.
    overlay_.removeChildren();
}

void DesktopHost::openTweetDialog(const std::string& text, const std::string& imagePath) {
    std::string message;
    // SDL returns 0 on success. The sentence ends in a line feed so that the one about the picture
    // starts a new line; if copying fails, the toast speaks of the picture alone.
    if (SDL_SetClipboardText(text.c_str()) == 0)
        message = Localize::localize("文字已复制到剪贴板。\n", "Text copied to the clipboard.\n",
                                     "テキストをクリップボードにコピーしました。\n");
    // Filesystem errors derive from std::runtime_error, so a failed copy costs only the picture:
    // the text stays on the clipboard and the toast still appears.
    try {
        const auto folder = keepPicture(imagePath, picturesFolder()).parent_path();
        message +=
            Localize::localize("图片已保存到 ", "Picture saved in ", "画像の保存先：") + folder.string();
    } catch (const std::runtime_error& error) {
        engine::warn("cannot keep the shared picture: {}", error.what());
        message += Localize::localize("无法保存图片。", "The picture could not be saved.",
                                      "画像を保存できませんでした。");
    }
    toasts_.show(message);
}

void DesktopHost::openLineDialog(const std::string& text, const std::string& imagePath) {
    openTweetDialog(text, imagePath);
}

void DesktopHost::showNotification(const std::string& message, int delaySeconds, int id) {
    // A second request under the same id replaces the first, message and time alike. Asked for at
    // 1000 with a delay of 60, a notification is due at 1060.
    notifications_[id] = {message, engine::wallClock() + delaySeconds};
}

void DesktopHost::showVideo() {
    // A request made while a clip is showing is dropped and brings no result of its own.
    if (video_)
        return;
    director().stopAnimation();
    video_ = playVideoClip(overlay_, [this] { endVideo(videoWatched); });
}

void DesktopHost::breakOffVideo() {
    if (video_)
        endVideo(videoFailed);
}

void DesktopHost::endVideo(int result) {
    // The exchange empties `video_` before the node is removed, so isShowingVideo() is already
    // false during the rest, and the temporary keeps the node alive until remove() returns. The
    // result comes last, when the director runs again and the game may ask for another video.
    std::exchange(video_, nullptr)->remove();
    director().startAnimation();
    nativeMioCallbackComplete(result);
}

void DesktopHost::openLink(const std::string& url) {
    // The callback holds its own copy of `url`, because the reference may be gone by the time it
    // runs.
    programs_.start({"xdg-open", url}, [=, this] {
        SDL_SetClipboardText(url.c_str());
        toasts_.show(Localize::localize("无法打开浏览器，链接已复制：\n",
                                        "No browser could be opened. Link copied:\n",
                                        "ブラウザを開けないため、リンクをコピーしました。\n") +
                     url);
    });
}

void DesktopHost::poll() {
    programs_.poll();
    postDueNotifications();
    for (const engine::SaveNotice notice : store().takeNotices())
        toasts_.show(wordingOf(notice), 10);
}

void DesktopHost::postDueNotifications() {
    // The clock is read once, so the loop and the erasure below agree on what is due. With a
    // second reading, an entry due at 1060 could be skipped at 1059 and then erased at 1060
    // without being posted.
    const auto isDue = [now = engine::wallClock()](const auto& entry) { return entry.second.due <= now; };
    // The bare `--` ends the options, so a message that begins with a dash is still taken as text.
    for (const auto& entry : notifications_)
        if (isDue(entry))
            programs_.start({"notify-send", "--app-name=Vortanel", "--icon=vortanel", "--", "Vortanel",
                             entry.second.message},
                            [] { engine::warn("the desktop did not take a notification"); });
    // Entries go whether or not the program succeeds: a failure is logged and not tried again.
    std::erase_if(notifications_, isDue);
}

} // namespace vortanel::desktop
