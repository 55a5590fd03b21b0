#pragma once
// A system variable of the plot commands set for a while and put back however the while ends.
#include "ui/cstring.h"

class PlotSysVar {
 public:
  PlotSysVar(const wchar_t* name, int value);
  ~PlotSysVar();
  PlotSysVar(const PlotSysVar&) = delete;
  PlotSysVar& operator=(const PlotSysVar&) = delete;

 private:
  CString name_;
  int saved_ = 0;
};
