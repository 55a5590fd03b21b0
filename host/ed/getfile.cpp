#include "ed/getfile.h"

#include "ed/cmdline.h"
#include "ed/inputparse.h"
#include "ed/printf.h"

int acedGetFileD(const ACHAR* title, const ACHAR* defawlt, const ACHAR* ext, int, resbuf* result) {
  if (!result) return RTERROR;
  acutPrintf(L"\n[%s] (%s)", title ? title : L"", ext ? ext : L"");
  korvel::CommandLine& line = korvel::CommandLine::instance();
  auto action = line.takeAction();
  if (!action || action->rfind(L"@file ", 0) != 0) {
    if (action) line.fail(L"文件对话框不能接受 \"" + *action + L"\"");
    acutPrintf(L" *取消*");
    return RTCAN;
  }
  std::wstring path = korvel::trim(action->substr(6));
  if (path.empty() && defawlt) path = defawlt;
  line.echo(L" " + path);
  result->rbnext = nullptr;
  result->restype = RTSTR;
  result->resval.rstring = nullptr;
  acutSetRbString(result, path.c_str());
  return RTNORM;
}
