#include "key_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

#include "terminal_signals.h"
#include "win/user_break.h"

namespace korvelcad {

KeyWatch::KeyWatch() {
  if (::pipe2(stop_, O_NONBLOCK | O_CLOEXEC) != 0) stop_[0] = stop_[1] = -1;
}

KeyWatch::~KeyWatch() {
  stop();
  for (int fd : stop_)
    if (fd >= 0) ::close(fd);
}

void KeyWatch::start() {
  if (thread_.joinable() || stop_[0] < 0) return;
  typed_ = KeysTyped{};
  interrupts_ = interruptCount();
  // Signals are the main thread's (terminal_signals.h), except the stop of
  // a read from the background, which stops the whole process as a read of
  // the main thread would.
  sigset_t blocked, previous;
  sigfillset(&blocked);
  sigdelset(&blocked, SIGTTIN);
  sigdelset(&blocked, SIGTTOU);
  pthread_sigmask(SIG_BLOCK, &blocked, &previous);
  thread_ = std::thread(&KeyWatch::watch, this);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

KeysTyped KeyWatch::stop() {
  if (!thread_.joinable()) return {};
  const char byte = 's';
  [[maybe_unused]] const ssize_t written = ::write(stop_[1], &byte, 1);
  thread_.join();
  dropIfInterrupted();
  char bytes[16];
  while (::read(stop_[0], bytes, sizeof bytes) > 0) {
  }
  return std::exchange(typed_, KeysTyped{});
}

void KeyWatch::dropIfInterrupted() {
  const unsigned interrupts = interruptCount();
  if (interrupts == interrupts_) return;
  interrupts_ = interrupts;
  typed_.keys.clear();
  typed_.cancels = 0;
}

void KeyWatch::watch() {
  for (;;) {
    // The keys read last ended with an Esc: it waits for more, a stop too.
    const bool escapeWaits = !typed_.keys.empty() && typed_.keys.back() == '\x1b';
    pollfd in[2] = {{STDIN_FILENO, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    const int ready = ::poll(in, escapeWaits ? 1 : 2, escapeWaits ? kEscapeWaitMs : -1);
    dropIfInterrupted();
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) {
      typed_.terminalEnded = true;
      return;
    }
    if (ready == 0) {
      // Nothing followed the Esc: it stands alone (unless a Ctrl-C dropped it).
      if (typed_.keys.empty()) continue;
      typed_.keys.clear();
      ++typed_.cancels;
      korvelRequestBreak();
      continue;
    }
    if (in[0].revents == 0) return;
    char bytes[256];
    const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      typed_.terminalEnded = true;
      return;
    }
    typed_.keys.append(bytes, static_cast<size_t>(count));
  }
}

}  // namespace korvelcad
