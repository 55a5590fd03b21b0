#pragma once
// Keys typed at the terminal while a command works, between the reading of
// two lines. A thread reads them as they come, so that an Esc is told from
// the start of an arrow or function key as at a prompt: by keys that follow
// it at once. An Esc alone is a cancel: the working command gets the break
// that acedUsrBrk reports, the keys typed before the Esc are dropped, and
// the prompt the command asks next is cancelled (each further Esc cancels
// one prompt more). The keys after the last Esc are typed ahead, for the
// prompts after that. Ctrl-C drops the keys typed before it, as the
// terminal itself does.
#include <string>
#include <thread>

namespace korvelcad {

// How long an Esc waits for the keys of an arrow or function key.
constexpr int kEscapeWaitMs = 100;

struct KeysTyped {
  // How many prompts the Esc keys alone cancel.
  int cancels = 0;
  // The keys typed after the last of them, as read.
  std::string keys;
  // Reading the terminal gave its end.
  bool terminalEnded = false;
};

class KeyWatch {
 public:
  KeyWatch();
  ~KeyWatch();
  KeyWatch(const KeyWatch&) = delete;
  KeyWatch& operator=(const KeyWatch&) = delete;

  // Starts reading the terminal (standard input).
  void start();
  // Stops reading, once an Esc just typed is told from the start of a key,
  // and gives what was typed since start (nothing when not started).
  KeysTyped stop();

 private:
  void watch();
  // Ctrl-C dropped what the terminal held: what was read before it goes too.
  void dropIfInterrupted();

  int stop_[2] = {-1, -1};
  std::thread thread_;
  KeysTyped typed_;
  // Ctrl-C's count when the keys in typed_ began.
  unsigned interrupts_ = 0;
};

}  // namespace korvelcad
