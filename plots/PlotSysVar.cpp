/*
 * Reads the old value before writing the new one, because the destructor writes that reading back.
 */
#include "plots/PlotSysVar.h"

#include "base/ArxSystemVar.h"

PlotSysVar::PlotSysVar(const wchar_t* name, int value) : name_(name) {
  ArxSystemVar::Arx_getSysVar(name_, saved_);
  ArxSystemVar::Arx_setSysVar(name_, value);
}

PlotSysVar::~PlotSysVar() { ArxSystemVar::Arx_setSysVar(name_, saved_); }
