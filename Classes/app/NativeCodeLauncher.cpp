/*
 * Reports each call as an event and then passes it to the current host, so a call leaves its event
 * even when the host does nothing with it.
 */
#include "Classes/app/NativeCodeLauncher.h"

#include "Classes/app/Host.h"
#include "engine/core/Events.h"

using engine::EventKind;
using engine::report;
using vortanel::host;

void openTweetDialogJNI(const char* text, const char* imagePath) {
    report(EventKind::Host, "openTweetDialog", {text, imagePath});
    // Neither pointer may be null, as std::string parameters are built from them here.
    host().openTweetDialog(text, imagePath);
}

void openLineDialogJNI(const char* text, const char* imagePath) {
    report(EventKind::Host, "openLineDialog", {text, imagePath});
    host().openLineDialog(text, imagePath);
}

void notifiShowJNI(const char* message, int delaySeconds, int id) {
    report(EventKind::Host, "notifiShow", {message, delaySeconds, id});
    host().showNotification(message, delaySeconds, id);
}

void notifiCancelJNI(int id) {
    report(EventKind::Host, "notifiCancel", {id});
    host().cancelNotification(id);
}

bool canShowJni() {
    report(EventKind::Host, "canUnityAdsShow");
    // Asks the host directly and does not read the value stored under keys::maioHantei.
    return host().canShowVideo();
}

void showJni() {
    report(EventKind::Host, "showUnityAds");
    host().showVideo();
}
