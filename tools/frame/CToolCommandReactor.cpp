/*
 * Routes editor events to one removal, which acts on the tip slot in the current drawing's
 * CDocData.
 */
#include "tools/frame/CToolCommandReactor.h"

#include <cwchar>

#include "tools/frame/CDocData.h"

namespace {

void RemoveCurrentEntityTip() { RemoveEntityTip(ToolsData().docData().m_entityTip); }

}  // namespace

void CToolCommandReactor::commandWillStart(const ACHAR* cmdStr) {
  // The match is exact and case-sensitive; a null name counts as another command, so the tip goes.
  if (cmdStr && std::wcscmp(cmdStr, L"DISTILLENTPARA") == 0) return;
  RemoveCurrentEntityTip();
}

void CToolCommandReactor::commandCancelled(const ACHAR*) { RemoveCurrentEntityTip(); }

void CToolCommandReactor::commandFailed(const ACHAR*) { RemoveCurrentEntityTip(); }

void CToolCommandReactor::beginDoubleClick(const AcGePoint3d&) { RemoveCurrentEntityTip(); }

void CToolCommandReactor::beginRightClick(const AcGePoint3d&) { RemoveCurrentEntityTip(); }
