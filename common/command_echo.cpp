/*
 * Saves CMDECHO, sets it to 0, and restores it when the scope ends.
 */
#include "common/command_echo.h"

#include "base/ArxSystemVar.h"

CmdEchoOff::CmdEchoOff() {
  ArxSystemVar::Arx_getSysVar(L"CMDECHO", saved_);
  ArxSystemVar::Arx_setSysVar(L"CMDECHO", 0);
}

CmdEchoOff::~CmdEchoOff() { ArxSystemVar::Arx_setSysVar(L"CMDECHO", saved_); }
