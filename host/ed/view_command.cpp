// -VIEW with its preset directions: the view keeps its centre and size and
// looks along the preset direction (world), untwisted. DDVPOINT, the
// viewpoint dialog, has nothing to show without a screen and changes
// nothing.
#include <string>

#include "ed/cmdline.h"
#include "ed/hostcmds.h"
#include "ed/prompts.h"
#include "ed/sysvars.h"
#include "ed/ucs.h"

namespace korvel {
namespace {

struct Preset {
  const wchar_t* keyword;
  AcGeVector3d direction;  // from the target towards the viewer
};

const Preset kPresets[] = {
    {L"Top", {0, 0, 1}},     {L"BOttom", {0, 0, -1}},  {L"Front", {0, -1, 0}},  {L"BAck", {0, 1, 0}},
    {L"Left", {-1, 0, 0}},   {L"Right", {1, 0, 0}},    {L"SWiso", {-1, -1, 1}}, {L"SEiso", {1, -1, 1}},
    {L"NEiso", {1, 1, 1}},   {L"NWiso", {-1, 1, 1}},
};

void lookAlong(const AcGeVector3d& world) {
  resbuf from{}, to{};
  from.restype = to.restype = RTSHORT;
  from.resval.rint = 0;
  to.resval.rint = 1;
  ads_point in = {world.x, world.y, world.z}, ucs;
  if (acedTrans(in, &from, &to, 1, ucs) != RTNORM) return;
  SysVarValue v;
  v.type = VarType::kPoint3d;
  v.pointValue = {ucs[0], ucs[1], ucs[2]};
  setSysVarInternal(L"VIEWDIR", v);
  SysVarValue twist;
  twist.type = VarType::kReal;
  twist.realValue = 0.0;
  setSysVarInternal(L"VIEWTWIST", twist);
}

void viewCommand() {
  std::wstring keywords;
  for (const Preset& p : kPresets) keywords += std::wstring(p.keyword) + L" ";
  acedInitGet(0, keywords.c_str());
  ACHAR kw[32];
  if (acedGetKword(L"\n输入选项 [俯视(T)/仰视(BO)/主视(F)/后视(BA)/左视(L)/右视(R)/西南等轴测(SW)/东南等轴测(SE)/"
                   L"东北等轴测(NE)/西北等轴测(NW)]: ",
                   kw, 32) != RTNORM)
    return;
  for (const Preset& p : kPresets)
    if (std::wstring(kw) == p.keyword) return lookAlong(p.direction);
}

}  // namespace

void registerViewPresetCommand(CommandLine& line) {
  line.registerHostCommand(L"-VIEW", viewCommand, false);
  line.registerHostCommand(L"DDVPOINT", [] {}, false);
}

}  // namespace korvel
