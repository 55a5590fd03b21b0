#include "ui/win_thread.h"

#include <condition_variable>
#include <mutex>

#include "ui/message_hub.h"

using korvel_ui::MessageHub;

namespace {
std::mutex startMutex;
std::condition_variable startChanged;
}  // namespace

CWinThread::~CWinThread() {
  if (thread_.joinable()) {
    if (thread_.get_id() == std::this_thread::get_id()) {
      thread_.detach();
    } else {
      ResumeThread();
      thread_.join();
    }
  }
}

BOOL CWinThread::CreateThread(DWORD flags, UINT) {
  if (thread_.joinable()) return FALSE;
  // A suspended thread counts as running for the dialogs only once it is resumed.
  released_ = (flags & CREATE_SUSPENDED) == 0;
  running_ = true;
  if (released_) MessageHub::instance().workerStarted();
  std::mutex idMutex;
  std::condition_variable idReady;
  bool haveId = false;
  thread_ = std::thread([this, &idMutex, &idReady, &haveId] {
    {
      // Notified under the lock: the waiter returns, and its mutex and
      // condition go with its frame, only once the lock is released.
      std::lock_guard lock(idMutex);
      m_nThreadID = korvelCurrentThreadId();
      haveId = true;
      idReady.notify_all();
    }
    main();
  });
  std::unique_lock lock(idMutex);
  idReady.wait(lock, [&] { return haveId; });
  return TRUE;
}

DWORD CWinThread::ResumeThread() {
  bool wasSuspended;
  {
    std::lock_guard lock(startMutex);
    wasSuspended = !released_.exchange(true);
    if (wasSuspended) MessageHub::instance().workerStarted();
  }
  startChanged.notify_all();
  return wasSuspended ? 1 : 0;
}

void CWinThread::main() {
  {
    std::unique_lock lock(startMutex);
    startChanged.wait(lock, [this] { return released_.load(); });
  }
  exitCode_ = InitInstance() ? static_cast<DWORD>(Run()) : static_cast<DWORD>(ExitInstance());
  bool autoDelete = m_bAutoDelete;
  running_ = false;
  // The dialog loop may go on now; an auto-deleting object goes with its thread.
  MessageHub::instance().workerEnded();
  if (autoDelete) delete this;
}

int CWinThread::Run() {
  if (proc_) {
    exitCode_ = proc_(param_);
    return ExitInstance();
  }
  while (auto m = korvelTakeThreadMessage(true)) {
    if (m->message == WM_QUIT) break;
  }
  return ExitInstance();
}

BOOL CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return korvelPostThreadMessage(m_nThreadID, message, wParam, lParam);
}

DWORD CWinThread::Join() {
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
  return exitCode_;
}

CWinThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID param, int priority, UINT stackSize, DWORD flags) {
  auto* thread = new CWinThread(proc, param);
  thread->SetThreadPriority(priority);
  thread->CreateThread(flags | CREATE_SUSPENDED, stackSize);
  if (!(flags & CREATE_SUSPENDED)) thread->ResumeThread();
  return thread;
}
