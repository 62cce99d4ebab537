#pragma once

#include <jni.h>

/// The symbol of a native method of the host class. That class's path is a setting of the build, and
/// JNI_PREFIX is the path as JNI spells it.
#define HOST_METHOD(name) EXPAND_AND_JOIN(JNI_PREFIX, name)
#define EXPAND_AND_JOIN(prefix, name) JOIN(prefix, name)
#define JOIN(prefix, name) prefix##name
