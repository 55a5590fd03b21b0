/*
 * Words the locked-layer notice once for both the printed line and the failed request;
 * korvelRefuseLocked reports the failure even when the count prints nothing.
 */
#include "ed/locked_count.h"

#include "ed/cmdline.h"
#include "ed/printf.h"
#include "ui/input_source.h"

std::wstring korvelLockedText(int count) { return std::to_wstring(count) + L" 个在锁定的图层上。"; }

void korvelTellLocked(int count) {
  if (count > 0) acutPrintf(L"\n%s", korvelLockedText(count).c_str());
}

void korvelRefuseLocked(int count) {
  korvelTellLocked(count);
  if (!korvel::CommandLine::instance().lastAnswerWasArgument()) korvelInputSource().requestFailed(korvelLockedText(count));
}
