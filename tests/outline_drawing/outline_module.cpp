// A module for the end-to-end outline tests: OUTLINE runs the outline loop and ARCHOUTLINE its
// building-outline form, each printing the result it gave.
#include "base/ArxDraw.h"
#include "ed/cmdstack.h"
#include "ed/printf.h"
#include "rx/appmsg.h"
#include "win/dynlinker.h"

namespace {

const ACHAR* const kGroup = L"OUTLINETEST";

void outline() {
  AcDbObjectId id;
  acutPrintf(L"\n轮廓: %d", ArxDraw::Arx_Draw(id));
}

void archOutline() {
  AcDbObjectId id;
  acutPrintf(L"\n建筑轮廓: %d", ArxDraw::Arx_DrawArch(id));
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      acedRegCmds->addCommand(kGroup, L"OUTLINE", L"OUTLINE", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET, outline);
      acedRegCmds->addCommand(kGroup, L"ARCHOUTLINE", L"ARCHOUTLINE", ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
                              archOutline);
      break;
    case AcRx::kUnloadAppMsg:
      acedRegCmds->removeGroup(kGroup);
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
