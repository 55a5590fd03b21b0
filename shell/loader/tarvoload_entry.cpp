// The loader's entry point: the system's title on the main window, the start-up picture, the commands of
// TARVOLOAD and then the system's modules; at unload the modules it loaded go and the profile values are written.
#include "ed/cmdstack.h"
#include "ed/frame.h"
#include "ed/printf.h"
#include "rx/appmsg.h"
#include "shell/loader/CDlgStartup.h"
#include "shell/loader/LoaderCommands.h"
#include "shell/loader/LoaderRegistry.h"
#include "shell/loader/ModuleList.h"
#include "win/dynlinker.h"

namespace {

constexpr const wchar_t* kGroup = L"TARVOLOAD";
constexpr const wchar_t* kMaker = L"Brenmoor";
constexpr const wchar_t* kWebAddress = L"www.brenmoor.com";
constexpr const wchar_t* kSalesLine = L"400-600-0601";
constexpr const wchar_t* kTechLine = L"400-600-0602";

struct LoaderCommand {
  const wchar_t* name;
  void (*function)();
};

const LoaderCommand kCommands[] = {
    {L"MENUSHIFTSYS", CmdMenuShiftSys},       {L"MENUSHIFTCAD", CmdMenuShiftCad},
    {L"SHOWCOMPANYINFO", CmdShowCompanyInfo}, {L"OPENPLOMGF", CmdOpenPlomGf},
    {L"OPENPLOMHELP", CmdOpenPlomHelp},       {L"OPENPLOMREADME", CmdOpenPlomReadme},
    {L"OPENTEMPLATEDRAWING", CmdOpenTemplateDrawing},
};

void InitLoadApplication() {
  if (CFrameWnd* frame = acedGetAcadFrame()) {
    frame->SetWindowText(CString(L"园林景观设计软件 KORVEL V6.0 正式版--- ") + kMaker + L" " + kWebAddress);
  }
  CDlgStartup::AddTemplate(LoaderResources());
  // The modules load only once the picture has closed.
  ShowStartupPicture();
  for (const LoaderCommand& command : kCommands) {
    acedRegCmds->addCommand(kGroup, command.name, command.name, ACRX_CMD_TRANSPARENT | ACRX_CMD_USEPICKSET,
                            command.function);
  }
  LoadProductModules();
  acutPrintf(L"\n官方网址: %s 销售热线: %s 技术交流: %s \n", kWebAddress, kSalesLine, kTechLine);
}

void UnloadLoadApplication() {
  UnloadProductModules();
  acedRegCmds->removeGroup(kGroup);
}

}  // namespace

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  switch (msg) {
    case AcRx::kInitAppMsg:
      acrxDynamicLinker->unlockApplication(appId);
      acrxDynamicLinker->registerAppMDIAware(appId);
      InitLoadApplication();
      break;
    case AcRx::kUnloadAppMsg:
      UnloadLoadApplication();
      ResetAcadProfile2010(L"");
      ResetAcadProfile2011(L"");
      ResetAcadProfile2012(L"");
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}
