/*
 * Pumps until the worker stops, sleeping 1 ms when idle, then joins.
 */
#include "worker_join.h"

#include <chrono>
#include <thread>

#include "ui/wnd.h"

void JoinWhilePumping(CWinThread& worker) {
  while (worker.isRunning())
    if (korvelPumpMessages() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  worker.Join();
}
