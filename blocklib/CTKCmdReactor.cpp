#include "blocklib/CTKCmdReactor.h"

#include "base/ArxRegedit.h"
#include "common/install_path.h"
#include "ed/docman.h"
#include "win/files.h"

namespace {

// The path waiting for the application-context callback.
std::wstring handOverPath;

void OpenDrawingInAppContextProc(void* path) {
  if (acDocManager->isApplicationContext()) acDocManager->appContextOpenDocument(static_cast<std::wstring*>(path)->c_str());
}

}  // namespace

void CTKCmdReactor::CheckHandOver(const ACHAR*) {
  CString path;
  ArxRegedit::Arx_GetValueToReg(kProductRegistryKey, L"vendrixPath", path);
  if (path.IsEmpty()) return;
  // Emptied before the drawing opens, so that each hand-over opens once; a
  // value that cannot be emptied opens nothing, or it would open after every command.
  if (!ArxRegedit::Arx_SetValueToReg(kProductRegistryKey, L"vendrixPath", L"")) return;
  if (_waccess(path, 0) == 0) OpenDrawingInAppContext(path.GetString());
}

void OpenDrawingInAppContext(const std::wstring& path) {
  handOverPath = path;
  if (acDocManager->curDocument()) acDocManager->executeInApplicationContext(OpenDrawingInAppContextProc, &handOverPath);
}
