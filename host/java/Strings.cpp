/*
 * Converts text between std::string and Java strings by letting java.lang.String do the work on
 * byte arrays, with the character set named. Codec looks up the method for either direction.
 */
#include "host/java/Strings.h"

namespace vortanel::java {
namespace {

/// A method of java.lang.String that takes the name of a character set last, and that name.
struct Codec {
    // Each step is taken only if the one before succeeded, so a non-null utf8 means that type and
    // method are there too. This relies on the order in which the members are declared.
    Codec(JNIEnv& env, const char* name, const char* signature)
        : type(env.ExceptionCheck() ? nullptr : env.FindClass("java/lang/String")),
          method(type ? env.GetMethodID(type, name, signature) : nullptr),
          utf8(method ? env.NewStringUTF("UTF-8") : nullptr) {}

    jclass type;
    jmethodID method;
    jstring utf8; ///< Null after a failure.
};

std::string encode(JNIEnv& env, const Codec& encoder, jobject string) {
    auto* bytes = static_cast<jbyteArray>(env.CallObjectMethod(string, encoder.method, encoder.utf8));
    if (env.ExceptionCheck())
        return {};
    const jsize size = env.GetArrayLength(bytes);
    std::string text(size, '\0');
    env.GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(text.data()));
    env.DeleteLocalRef(bytes);
    return text;
}

} // namespace

jobject newString(JNIEnv& env, const std::string& text) {
    const Codec decoder(env, "<init>", "([BLjava/lang/String;)V");
    const auto size = static_cast<jsize>(text.size());
    jbyteArray bytes = decoder.utf8 ? env.NewByteArray(size) : nullptr;
    if (!bytes)
        return nullptr;
    env.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    return env.NewObject(decoder.type, decoder.method, bytes, decoder.utf8);
}

std::vector<std::string> toUtf8(JNIEnv& env, jobjectArray strings) {
    const Codec encoder(env, "getBytes", "(Ljava/lang/String;)[B");
    std::vector<std::string> texts;
    // The check ends the loop both when the Codec failed and when an element did. The texts are
    // then incomplete, so the caller has to look for the exception.
    for (jsize index = 0; strings && !env.ExceptionCheck() && index < env.GetArrayLength(strings); ++index) {
        jobject string = env.GetObjectArrayElement(strings, index);
        texts.push_back(string ? encode(env, encoder, string) : "");
        // Freed in each round, so that a long array does not fill up the local references.
        env.DeleteLocalRef(string);
    }
    return texts;
}

} // namespace vortanel::java
