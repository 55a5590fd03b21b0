#pragma once
// The host commands that the modules' routines send: CMDECHO kept at 0 while they
// run, and the UNDO options that group and take back their steps.
#include "common/SysVarScope.h"
#include "ed/cmdline.h"

// CMDECHO 0 for the lifetime of the scope, and its value back after.
class CmdEchoOff : public SysVarScope {
 public:
  CmdEchoOff() : SysVarScope(L"CMDECHO", 0) {}
};

// UNDO with one option: "BE", "E" or a number of steps.
inline void RunUndo(const wchar_t* option) { acedCommand(RTSTR, L"UNDO", RTSTR, option, 0); }
