#pragma once

#include <jni.h>

#include <string>
#include <vector>

/// Conversions through standard UTF-8. JNI's own use a modified form that garbles four-byte characters.
/// A failure leaves an exception pending, and with one pending nothing is converted.
namespace vortanel::java {

/// Leaves a few local references behind.
jobject newString(JNIEnv& env, const std::string& text);

/// A null array counts as empty, and so does a null element.
std::vector<std::string> toUtf8(JNIEnv& env, jobjectArray strings);

} // namespace vortanel::java
