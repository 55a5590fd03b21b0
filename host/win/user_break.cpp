#include "win/user_break.h"

#include <atomic>

namespace {

std::atomic<bool> requested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets it");

}  // namespace

void korvelRequestBreak() { requested.store(true); }

bool korvelBreakPending() { return requested.load(); }

bool korvelTakeBreak() { return requested.exchange(false); }
