#include "terminal_signals.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <iterator>

#include "win/user_break.h"

namespace korvelcad {
namespace {

volatile std::sig_atomic_t interrupted = 0;
std::atomic<unsigned> interruptions{0};
volatile std::sig_atomic_t resumed = 0;
volatile std::sig_atomic_t endingSignal = 0;
// A handler writes a byte here, so that a wait for keys ends even when the
// signal came just before the wait began.
int wakeUp[2] = {-1, -1};
termios shellMode{};
termios sessionMode{};

// The signals handled here, and what they did before.
constexpr int kHandled[] = {SIGINT, SIGTSTP, SIGCONT, SIGHUP, SIGTERM, SIGQUIT};
struct sigaction before[std::size(kHandled)];

void wake() {
  const char byte = 's';
  [[maybe_unused]] const ssize_t written = ::write(wakeUp[1], &byte, 1);
}

// `flags` 0: the signal ends a wait for a key. SA_RESTART: it goes unseen
// by the system calls it comes in.
void handle(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

void onInterrupt(int) {
  const int saved = errno;
  interrupted = 1;
  interruptions.fetch_add(1);
  korvelRequestBreak();
  wake();
  errno = saved;
}

void onEnd(int signal) {
  const int saved = errno;
  if (endingSignal == 0) endingSignal = signal;
  // A reader of the output that went with the terminal must not end the
  // process before the drawing is kept.
  handle(SIGPIPE, SIG_IGN, 0);
  korvelRequestBreak();
  wake();
  errno = saved;
}

void takeTerminalBack() {
  if (holdsTerminal()) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &sessionMode);
  resumed = 1;
  wake();
}

void onContinue(int) {
  const int saved = errno;
  takeTerminalBack();
  errno = saved;
}

void onStop(int) {
  const int saved = errno;
  if (holdsTerminal()) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &shellMode);
  // The stop is the default action's. In a process group that no shell
  // watches (an orphaned one) the system drops it, since nothing could let
  // the process go on.
  handle(SIGTSTP, SIG_DFL, 0);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  pthread_sigmask(SIG_UNBLOCK, &stop, nullptr);
  ::raise(SIGTSTP);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);
  handle(SIGTSTP, onStop, SA_RESTART);
  takeTerminalBack();
  errno = saved;
}

bool ignored(int signal) {
  struct sigaction action {};
  return sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN;
}

}  // namespace

void watchTerminalSignals(const termios& shell) {
  shellMode = shell;
  ::tcgetattr(STDIN_FILENO, &sessionMode);
  if (::pipe2(wakeUp, O_NONBLOCK | O_CLOEXEC) != 0) wakeUp[0] = wakeUp[1] = -1;
  for (size_t i = 0; i < std::size(kHandled); ++i) sigaction(kHandled[i], nullptr, &before[i]);
  handle(SIGINT, onInterrupt, 0);
  handle(SIGCONT, onContinue, SA_RESTART);
  if (!ignored(SIGTSTP)) handle(SIGTSTP, onStop, SA_RESTART);
  if (!ignored(SIGHUP)) handle(SIGHUP, onEnd, 0);
  if (!ignored(SIGTERM)) handle(SIGTERM, onEnd, 0);
  if (!ignored(SIGQUIT)) handle(SIGQUIT, onEnd, 0);
}

void stopWatchingTerminalSignals() {
  for (size_t i = 0; i < std::size(kHandled); ++i) sigaction(kHandled[i], &before[i], nullptr);
  for (int& fd : wakeUp) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

bool holdsTerminal() { return ::tcgetpgrp(STDIN_FILENO) == ::getpgrp(); }

int wakeUpFd() { return wakeUp[0]; }

void drainWakeUp() {
  char bytes[16];
  while (::read(wakeUp[0], bytes, sizeof bytes) > 0) {
  }
}

bool takeInterrupt() {
  if (!interrupted) return false;
  interrupted = 0;
  return true;
}

bool interruptPending() { return interrupted != 0; }

unsigned interruptCount() { return interruptions.load(); }

bool takeResumed() {
  if (!resumed) return false;
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &sessionMode);
  resumed = 0;
  return true;
}

int sessionEndingSignal() { return endingSignal; }

void noteTerminalEnded() {
  if (endingSignal != 0) return;
  handle(SIGPIPE, SIG_IGN, 0);
  endingSignal = SIGHUP;
}

}  // namespace korvelcad
