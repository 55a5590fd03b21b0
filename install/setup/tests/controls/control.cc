// A control module for the installer's tests: registers itself with the
// result it was built with, or exports no registration at all. When
// $KORVEL_CONTROL_TRACE names a file, each registration and unregistration
// adds a line to it, so that a test sees them from outside.
#if CONTROL_RESULT >= 0
#include <cstdio>
#include <cstdlib>

namespace {

void trace(const char* what) {
  const char* file = std::getenv("KORVEL_CONTROL_TRACE");
  if (!file) return;
  if (std::FILE* out = std::fopen(file, "a")) {
    std::fprintf(out, "%s\n", what);
    std::fclose(out);
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) long DllRegisterServer() {
  trace("register");
  return CONTROL_RESULT;
}
extern "C" __attribute__((visibility("default"))) long DllUnregisterServer() {
  trace("unregister");
  return 0;
}
#endif
