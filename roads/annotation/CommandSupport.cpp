/*
 * Saves an integer system variable on construction and writes it back on destruction; RunUndo
 * relies on this to restore CMDECHO once the UNDO command has returned.
 */
#include "roads/annotation/CommandSupport.h"

#include "base/ArxSystemVar.h"
#include "ed/cmdline.h"

SysVarOverride::SysVarOverride(const ACHAR* name, int value) : name_(name) {
  ArxSystemVar::Arx_getSysVar(name_, saved_);
  ArxSystemVar::Arx_setSysVar(name_, value);
}

SysVarOverride::~SysVarOverride() { ArxSystemVar::Arx_setSysVar(name_, saved_); }

void RunUndo(const ACHAR* option) {
  SysVarOverride echo(L"CMDECHO", 0);
  acedCommand(RTSTR, L"UNDO", RTSTR, option, 0);
}
