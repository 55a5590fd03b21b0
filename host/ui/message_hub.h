#pragma once
// Internal to host/ui: the process's live windows, the per-thread message
// queues, the timers and the count of running framework worker threads.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "ui/wnd.h"

namespace korvel_ui {

struct QueuedMessage {
  MSG msg;
  std::shared_ptr<std::promise<LRESULT>> reply;  // set for messages sent from another thread
};

struct Timer {
  CWnd* wnd;
  UINT_PTR id;
  std::uint64_t order;
};

class MessageHub {
 public:
  static MessageHub& instance();

  void addWindow(CWnd* wnd);
  void removeWindow(CWnd* wnd);
  bool isWindow(CWnd* wnd);
  CWnd* focus();
  CWnd* exchangeFocus(CWnd* wnd);
  // How many times the focus was set, to any window: a dialog tells by it
  // whether a handler moved the focus, even to where it was.
  std::uint64_t focusSettings();

  void post(std::thread::id thread, QueuedMessage message);
  // Takes the first message for a window queued for this thread.
  std::optional<QueuedMessage> takeWindowMessage();
  std::optional<MSG> takeThreadMessage(bool wait);
  // Delivers this thread's window messages until a running worker count of
  // zero; the dialog loop calls it so that workers finish before the next action.
  void waitForWorkers();
  void workerStarted();
  void workerEnded();

  DWORD threadNumber();
  std::optional<std::thread::id> threadOf(DWORD number);

  void setTimer(CWnd* wnd, UINT_PTR id);
  bool killTimer(CWnd* wnd, UINT_PTR id);
  void killTimers(CWnd* wnd);
  std::vector<Timer> timersOf(std::thread::id thread);
  bool hasTimer(CWnd* wnd, UINT_PTR id);

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::set<CWnd*> windows_;
  CWnd* focus_ = nullptr;
  std::uint64_t focusSettings_ = 0;
  std::map<std::thread::id, std::deque<QueuedMessage>> queues_;
  std::map<DWORD, std::thread::id> threadNumbers_;
  DWORD nextThreadNumber_ = 1;
  int workers_ = 0;
  std::vector<Timer> timers_;
  std::uint64_t timerOrder_ = 0;
};

}  // namespace korvel_ui
