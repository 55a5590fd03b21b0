#pragma once
// Waits for a worker thread to end while delivering the messages it sends to
// this thread's windows, so that a worker waiting for its dialog to handle a
// message can go on to see its stop flag and end.
#include "ui/win_thread.h"

void JoinWhilePumping(CWinThread& worker);
