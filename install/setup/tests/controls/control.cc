// A control module for the installer's tests: registers itself with the
// result it was built with, or exports no registration at all.
#if CONTROL_RESULT >= 0
extern "C" __attribute__((visibility("default"))) long DllRegisterServer() { return CONTROL_RESULT; }
#endif
