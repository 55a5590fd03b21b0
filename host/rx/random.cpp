// The C library's rand and srand as the modules expect them: 15-bit results (0 to 32767) from the
// linear congruential generator of the desktop runtime, seeded with 1 at start. The host library is
// linked ahead of the C library, so these definitions are the ones every module and program calls,
// and a run draws the same trees, angles and scatter every time.
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace {

std::mutex gMutex;
std::uint32_t gState = 1;

}  // namespace

extern "C" int rand() noexcept {
  const std::lock_guard lock(gMutex);
  gState = gState * 214013u + 2531011u;
  return static_cast<int>((gState >> 16) & 0x7fff);
}

extern "C" void srand(unsigned int seed) noexcept {
  const std::lock_guard lock(gMutex);
  gState = seed;
}
