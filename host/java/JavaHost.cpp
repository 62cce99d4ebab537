/*
 * Carries the game's requests to static Java methods over JNI. The constructor finds the class
 * once and keeps a weak reference. Each request then goes through call(), which opens a CallScope
 * for the thread, looks the method up by name and signature, converts the arguments and logs an
 * exception that the method throws.
 */
#include "host/java/JavaHost.h"

#include "engine/core/Log.h"
#include "host/java/Strings.h"

#include <array>

namespace vortanel::java {
namespace {

/// One call into Java. At its end no exception of its own is pending, its local references are deleted, and
/// a thread that had to be attached is detached again. A thread whose caller has an exception pending makes
/// no call, and keeps that exception.
class CallScope {
public:
    explicit CallScope(JavaVM& machine) : machine_(machine) {
        auto** slot = reinterpret_cast<void**>(&env_);
        const jint state = machine.GetEnv(slot, JNI_VERSION_1_6);
        if (state == JNI_EDETACHED)
            attached_ = machine.AttachCurrentThread(slot, nullptr) == JNI_OK;
        else if (state == JNI_OK && env_->ExceptionCheck())
            env_ = nullptr;
        // Sixteen is enough here: the class takes one reference and each text four (String class,
        // character set name, bytes, result), so nine for two texts. A failed push leaves framed_
        // false, and env() then gives null.
        framed_ = env_ && env_->PushLocalFrame(16) == JNI_OK;
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;
    // Detaching comes last, as env_ must not be used on a thread that has been detached. Where the
    // caller's exception was pending env_ is null, so that exception is not cleared.
    ~CallScope() {
        if (env_)
            env_->ExceptionClear();
        if (framed_)
            env_->PopLocalFrame(nullptr);
        if (attached_)
            machine_.DetachCurrentThread();
    }

    /// Null when no call can be made.
    JNIEnv* env() const { return framed_ ? env_ : nullptr; }

private:
    JavaVM& machine_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
    bool framed_ = false;
};

jvalue toJava(JNIEnv&, int number) {
    return {.i = number};
}

jvalue toJava(JNIEnv& env, const std::string& text) {
    return {.l = newString(env, text)};
}

} // namespace

JavaHost::JavaHost(JNIEnv& env, const std::string& classPath) {
    env.GetJavaVM(&machine_);
    const CallScope scope(*machine_);
    if (jclass found = env.FindClass(classPath.c_str()))
        hostClass_ = env.NewWeakGlobalRef(found);
    else
        engine::warn("the host class {} was not found", classPath);
}

template <class... Args>
bool JavaHost::call(const char* name, std::string_view signature, const Args&... args) {
    const CallScope scope(*machine_);
    JNIEnv* env = scope.env();
    // The local reference is null if the class has been unloaded, and otherwise keeps it loaded
    // for the length of the call.
    auto* hostClass = static_cast<jclass>(env && hostClass_ ? env->NewLocalRef(hostClass_) : nullptr);
    // JNI reads the signature as a C string, so the view must be of text that ends in a null, as
    // the literals below do.
    jmethodID method = hostClass ? env->GetStaticMethodID(hostClass, name, signature.data()) : nullptr;
    if (!method)
        return false;

    // A text that cannot be converted leaves an exception pending, and Java methods must not be
    // called with one pending, hence the check that follows.
    const std::array<jvalue, sizeof...(Args)> values{toJava(*env, args)...};
    if (env->ExceptionCheck())
        return false;
    bool answer = false;
    // The signature's last letter is the return type: "()Z" takes the boolean call, and one ending
    // in V the void call, whose answer stays false.
    if (signature.ends_with('Z'))
        answer = env->CallStaticBooleanMethodA(hostClass, method, values.data()) != JNI_FALSE;
    else
        env->CallStaticVoidMethodA(hostClass, method, values.data());
    if (!env->ExceptionCheck())
        return answer;
    engine::warn("the host's {} threw an exception", name);
    return false;
}

void JavaHost::openTweetDialog(const std::string& text, const std::string& imagePath) {
    call("openTweetDialog", "(Ljava/lang/String;Ljava/lang/String;)V", text, imagePath);
}

void JavaHost::openLineDialog(const std::string& text, const std::string& imagePath) {
    call("openLineDialog", "(Ljava/lang/String;Ljava/lang/String;)V", text, imagePath);
}

void JavaHost::showNotification(const std::string& message, int delaySeconds, int id) {
    call("notifiShow", "(Ljava/lang/String;II)V", message, delaySeconds, id);
}

void JavaHost::cancelNotification(int id) {
    call("notifiCancel", "(I)V", id);
}

bool JavaHost::canShowVideo() {
    return call("canUnityAdsShow", "()Z");
}

void JavaHost::showVideo() {
    call("showUnityAds", "()V");
}

} // namespace vortanel::java
