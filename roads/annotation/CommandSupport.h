#pragma once
// What the annotation's commands do around the editor: a system variable set for a while and put back however
// the while ends, and the host's UNDO run without echo.
#include "ui/cstring.h"

class SysVarOverride {
 public:
  SysVarOverride(const ACHAR* name, int value);
  ~SysVarOverride();
  SysVarOverride(const SysVarOverride&) = delete;
  SysVarOverride& operator=(const SysVarOverride&) = delete;

 private:
  CString name_;
  int saved_ = 0;
};

// "UNDO" with the option ("BE", "E" or a count), CMDECHO 0 meanwhile.
void RunUndo(const ACHAR* option);
