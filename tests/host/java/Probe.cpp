// Native methods of the test's host class, which call the game's library as the game itself would.

#include "Classes/app/NativeCodeLauncher.h"
#include "host/java/HostMethod.h"

#include <thread>

extern "C" JNIEXPORT jboolean JNICALL HOST_METHOD(makeEveryCall)(JNIEnv* env, jclass) {
    openTweetDialogJNI("勇者 🧟", "/tmp/𠮷.png");
    openLineDialogJNI("", "b.png");
    notifiCancelJNI(-1); // The host throws.
    std::thread([] { notifiCancelJNI(7); }).join();
    showJni();
    notifiShowJNI("FEVER", 1800, 1);
    return !env->ExceptionCheck() && canShowJni();
}

/// Calls the game with an exception of its own pending, which is to reach the Java caller as it was.
extern "C" JNIEXPORT void JNICALL HOST_METHOD(callWithExceptionPending)(JNIEnv* env, jclass) {
    env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), "mine");
    openTweetDialogJNI("not while", "an exception is pending");
}
