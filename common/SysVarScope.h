#pragma once
// Keeps an integer system variable (CMDECHO, OSMODE...), sets it for the scope and sets it back when the scope
// ends, on every way out.
#include "base/ArxSystemVar.h"

class SysVarScope {
 public:
  SysVarScope(const wchar_t* name, int value) : name_(name) {
    ArxSystemVar::Arx_getSysVar(name_, saved_);
    ArxSystemVar::Arx_setSysVar(name_, value);
  }
  ~SysVarScope() { ArxSystemVar::Arx_setSysVar(name_, saved_); }
  SysVarScope(const SysVarScope&) = delete;
  SysVarScope& operator=(const SysVarScope&) = delete;

 private:
  const wchar_t* name_;
  int saved_ = 0;
};
