#include "ed/getfile.h"

#include "ed/printf.h"
#include "ui/input_source.h"

int acedGetFileD(const ACHAR* title, const ACHAR* defawlt, const ACHAR* ext, int, resbuf* result) {
  if (!result) return RTERROR;
  acutPrintf(L"\n[%s] (*.%s)", title ? title : L"", ext ? ext : L"*");
  KorvelInputSource& source = korvelInputSource();
  auto line = source.peekAction();
  auto action = line ? korvelParseAction(*line) : std::nullopt;
  if (!action || action->verb != L"file") {
    acutPrintf(L" *取消*");
    return RTCAN;
  }
  source.takeAction();
  std::wstring path = action->rest;
  if (path.empty() && defawlt) path = defawlt;
  result->rbnext = nullptr;
  result->restype = RTSTR;
  result->resval.rstring = nullptr;
  acutSetRbString(result, path.c_str());
  return RTNORM;
}
