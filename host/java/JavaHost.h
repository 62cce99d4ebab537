#pragma once

#include "Classes/app/Host.h"

#include <jni.h>

namespace vortanel::java {

/// Passes the game's calls to the static methods of the Java host class, from any thread. A missing class
/// or method, or one that throws, makes the call do nothing.
class JavaHost : public Host {
public:
    /// `env` belongs to the thread that loads the library, since only its class loader knows the class.
    JavaHost(JNIEnv& env, const std::string& classPath);

    void openTweetDialog(const std::string& text, const std::string& imagePath) override;
    void openLineDialog(const std::string& text, const std::string& imagePath) override;
    void showNotification(const std::string& message, int delaySeconds, int id) override;
    void cancelNotification(int id) override;
    bool canShowVideo() override;
    void showVideo() override;

private:
    /// True when the method returns a boolean and that is true.
    template <class... Args>
    bool call(const char* name, std::string_view signature, const Args&... args);

    JavaVM* machine_ = nullptr;
    jweak hostClass_ = nullptr; ///< Weak, so that the class and with it this library can be unloaded.
};

} // namespace vortanel::java
