#include "roads/model/RoadCommandLine.h"

#include "base/ArxSystemVar.h"
#include "ed/cmdline.h"

void RunRoadUndo(const ACHAR* option) {
  int echo = 1;
  ArxSystemVar::Arx_getSysVar(L"CMDECHO", echo);
  ArxSystemVar::Arx_setSysVar(L"CMDECHO", 0);
  acedCommand(RTSTR, L"UNDO", RTSTR, option, 0);
  ArxSystemVar::Arx_setSysVar(L"CMDECHO", echo);
}

RoadEchoOff::RoadEchoOff() {
  ArxSystemVar::Arx_getSysVar(L"CMDECHO", echo_);
  ArxSystemVar::Arx_setSysVar(L"CMDECHO", 0);
}

RoadEchoOff::~RoadEchoOff() { ArxSystemVar::Arx_setSysVar(L"CMDECHO", echo_); }
