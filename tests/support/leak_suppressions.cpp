// Fontconfig keeps its configuration for the life of the process, linked by offsets that the leak checker cannot
// follow.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
