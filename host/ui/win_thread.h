#pragma once
// CWinThread: a worker thread of the framework. While one runs, a dialog
// takes no user action: its loop delivers what the worker sends and posts
// and waits for it to finish, so a script's actions meet the dialog in the
// state the worker left it. A worker that posts WM_QUIT to itself and calls
// the base Run (the message loop) ends at once.
#include <atomic>
#include <thread>

#include "ui/messages.h"
#include "ui/object.h"
#include "win/base_types.h"

constexpr DWORD CREATE_SUSPENDED = 0x00000004;
constexpr int THREAD_PRIORITY_NORMAL = 0;
constexpr int THREAD_PRIORITY_IDLE = -15;
constexpr int THREAD_PRIORITY_TIME_CRITICAL = 15;

using AFX_THREADPROC = UINT (*)(LPVOID);

class CWinThread : public CObject {
 public:
  CWinThread() = default;
  CWinThread(AFX_THREADPROC proc, LPVOID param) : proc_(proc), param_(param) {}
  ~CWinThread() override;
  CWinThread(const CWinThread&) = delete;
  CWinThread& operator=(const CWinThread&) = delete;

  // Starts the thread (suspended with CREATE_SUSPENDED until ResumeThread).
  BOOL CreateThread(DWORD flags = 0, UINT stackSize = 0);
  DWORD ResumeThread();
  BOOL SetThreadPriority(int priority) { return priority_ = priority, TRUE; }
  int GetThreadPriority() const { return priority_; }
  BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Waits for the thread to end; its exit code.
  DWORD Join();
  bool isRunning() const { return running_; }
  DWORD exitCode() const { return exitCode_; }

  virtual BOOL InitInstance() { return proc_ != nullptr; }
  // Runs the work: the thread procedure when there is one, else the message loop until WM_QUIT.
  virtual int Run();
  virtual int ExitInstance() { return static_cast<int>(exitCode_); }

  BOOL m_bAutoDelete = TRUE;
  DWORD m_nThreadID = 0;

 private:
  void main();
  AFX_THREADPROC proc_ = nullptr;
  LPVOID param_ = nullptr;
  std::thread thread_;
  std::atomic<bool> running_{false};
  std::atomic<bool> released_{true};
  DWORD exitCode_ = 0;
  int priority_ = THREAD_PRIORITY_NORMAL;
};

// Starts `proc(param)` on a new framework worker thread. The object deletes
// itself when the thread ends unless m_bAutoDelete is cleared (before resuming
// a CREATE_SUSPENDED thread).
CWinThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID param, int priority = THREAD_PRIORITY_NORMAL,
                           UINT stackSize = 0, DWORD flags = 0);
