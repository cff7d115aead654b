// Mesa keeps its driver's memory for the life of the process. Unloading the driver would hide whose memory that was, so
// the sanitized programs keep every library loaded and leave Mesa's own blocks out of the leak report.
#ifdef __SANITIZE_ADDRESS__

extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
