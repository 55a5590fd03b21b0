#pragma once
// Milliseconds since the machine started, and waiting.
#include "win/wintypes.h"

// Wraps around after 49.7 days, as callers that compare differences expect.
DWORD GetTickCount();
ULONGLONG GetTickCount64();
void Sleep(DWORD milliseconds);
