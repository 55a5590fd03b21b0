#include "ui/message_hub.h"

#include <algorithm>

namespace korvel_ui {

MessageHub& MessageHub::instance() {
  static MessageHub hub;
  return hub;
}

void MessageHub::addWindow(CWnd* wnd) {
  std::lock_guard lock(mutex_);
  windows_.insert(wnd);
}

void MessageHub::removeWindow(CWnd* wnd) {
  std::lock_guard lock(mutex_);
  windows_.erase(wnd);
  if (focus_ == wnd) focus_ = nullptr;
  std::erase_if(timers_, [wnd](const Timer& t) { return t.wnd == wnd; });
}

bool MessageHub::isWindow(CWnd* wnd) {
  std::lock_guard lock(mutex_);
  return windows_.count(wnd) != 0;
}

CWnd* MessageHub::focus() {
  std::lock_guard lock(mutex_);
  return focus_;
}

CWnd* MessageHub::exchangeFocus(CWnd* wnd) {
  std::lock_guard lock(mutex_);
  ++focusSettings_;
  return std::exchange(focus_, wnd);
}

std::uint64_t MessageHub::focusSettings() {
  std::lock_guard lock(mutex_);
  return focusSettings_;
}

void MessageHub::post(std::thread::id thread, QueuedMessage message) {
  {
    std::lock_guard lock(mutex_);
    queues_[thread].push_back(std::move(message));
  }
  changed_.notify_all();
}

std::optional<QueuedMessage> MessageHub::takeWindowMessage() {
  std::lock_guard lock(mutex_);
  auto& queue = queues_[std::this_thread::get_id()];
  auto it = std::find_if(queue.begin(), queue.end(), [](const QueuedMessage& m) { return m.msg.hwnd != nullptr; });
  if (it == queue.end()) return std::nullopt;
  QueuedMessage m = std::move(*it);
  queue.erase(it);
  return m;
}

std::optional<MSG> MessageHub::takeThreadMessage(bool wait) {
  std::unique_lock lock(mutex_);
  auto& queue = queues_[std::this_thread::get_id()];
  auto find = [&queue] {
    return std::find_if(queue.begin(), queue.end(), [](const QueuedMessage& m) { return m.msg.hwnd == nullptr; });
  };
  if (wait) changed_.wait(lock, [&] { return find() != queue.end(); });
  auto it = find();
  if (it == queue.end()) return std::nullopt;
  MSG m = it->msg;
  queue.erase(it);
  return m;
}

void MessageHub::waitForWorkers() {
  for (;;) {
    korvelPumpMessages();
    std::unique_lock lock(mutex_);
    auto& queue = queues_[std::this_thread::get_id()];
    auto hasWindowMessage = [&queue] {
      return std::any_of(queue.begin(), queue.end(), [](const QueuedMessage& m) { return m.msg.hwnd != nullptr; });
    };
    if (workers_ == 0 && !hasWindowMessage()) return;
    changed_.wait(lock, [&] { return workers_ == 0 || hasWindowMessage(); });
  }
}

void MessageHub::workerStarted() {
  std::lock_guard lock(mutex_);
  ++workers_;
}

void MessageHub::workerEnded() {
  {
    std::lock_guard lock(mutex_);
    --workers_;
  }
  changed_.notify_all();
}

DWORD MessageHub::threadNumber() {
  thread_local DWORD number = 0;
  if (number) return number;
  std::lock_guard lock(mutex_);
  number = nextThreadNumber_++;
  threadNumbers_[number] = std::this_thread::get_id();
  return number;
}

std::optional<std::thread::id> MessageHub::threadOf(DWORD number) {
  std::lock_guard lock(mutex_);
  auto it = threadNumbers_.find(number);
  if (it == threadNumbers_.end()) return std::nullopt;
  return it->second;
}

void MessageHub::setTimer(CWnd* wnd, UINT_PTR id) {
  std::lock_guard lock(mutex_);
  std::erase_if(timers_, [&](const Timer& t) { return t.wnd == wnd && t.id == id; });
  timers_.push_back({wnd, id, timerOrder_++});
}

bool MessageHub::killTimer(CWnd* wnd, UINT_PTR id) {
  std::lock_guard lock(mutex_);
  return std::erase_if(timers_, [&](const Timer& t) { return t.wnd == wnd && t.id == id; }) != 0;
}

void MessageHub::killTimers(CWnd* wnd) {
  std::lock_guard lock(mutex_);
  std::erase_if(timers_, [&](const Timer& t) { return t.wnd == wnd; });
}

std::vector<Timer> MessageHub::timersOf(std::thread::id thread) {
  std::lock_guard lock(mutex_);
  std::vector<Timer> mine;
  for (const Timer& t : timers_) {
    if (windows_.count(t.wnd) && t.wnd->korvelOwnerThread() == thread) mine.push_back(t);
  }
  return mine;
}

bool MessageHub::hasTimer(CWnd* wnd, UINT_PTR id) {
  std::lock_guard lock(mutex_);
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.wnd == wnd && t.id == id; });
}

}  // namespace korvel_ui
