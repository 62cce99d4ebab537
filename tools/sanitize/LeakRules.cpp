// Linked into every program of the sanitizer build, so that the leak check reports only our own leaks.

/// Graphics drivers keep memory in their globals, which would look lost once they were unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

/// D-Bus keeps its connection state for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

/// The checker guesses the size of a loaded driver's thread-local storage, and crashes when it guesses wrong.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}
