// What a JVM finds in the shared library, besides the plain functions of NativeCodeLauncher.h.

#include "Classes/app/BuildSettings.h"
#include "host/desktop/Launcher.h"
#include "host/java/HostMethod.h"
#include "host/java/JavaHost.h"
#include "host/java/Strings.h"

#include <dlfcn.h>

#include <optional>

namespace {

std::optional<vortanel::java::JavaHost> javaHost;

std::filesystem::path libraryFile() {
    Dl_info library{};
    ::dladdr(&javaHost, &library);
    return library.dli_fname;
}

} // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
    JNIEnv* env = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
        return JNI_ERR;
    vortanel::setHost(&javaHost.emplace(*env, vortanel::buildSettings().hostClassPath));
    return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL HOST_METHOD(nativeMioCallbackCanShow)(JNIEnv*, jobject, jint available) {
    vortanel::nativeMioCallbackCanShow(available);
}

JNIEXPORT void JNICALL HOST_METHOD(nativeMioCallbackComplete)(JNIEnv*, jobject, jint result) {
    vortanel::nativeMioCallbackComplete(result);
}

/// `int nativeRun(String[] options)`: plays the game on the calling thread, with the launcher's options,
/// until its window is closed. Returns the exit status.
JNIEXPORT jint JNICALL HOST_METHOD(nativeRun)(JNIEnv* env, jobject, jobjectArray options) {
    auto words = vortanel::java::toUtf8(*env, options);
    if (env->ExceptionCheck())
        return EXIT_FAILURE;
    return vortanel::desktop::launch(std::move(words), libraryFile(), &*javaHost);
}

} // extern "C"
