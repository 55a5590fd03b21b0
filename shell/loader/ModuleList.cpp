#include "shell/loader/ModuleList.h"

#include <iterator>
#include <string>

#include "rx/array.h"
#include "win/dynlinker.h"
#include "win/module.h"

namespace {

const wchar_t* const kModules[] = {
    L"KORVELArxBase.arx", L"Pellmark.arx",     L"tarvoSoft.arx",    L"Vendrix.arx",
    L"tarvoInit.arx",     L"tarvoTools.arx",   L"Ostrand.arx",      L"tarvoRoad.arx",
    L"tarvoPlot.arx",     L"tarvoThreeDimensional.arx",             L"tarvoArchitecture.arx",
    L"tarvoIndex.arx",    L"Tamblin.arx",      L"Fennick.dbx",      L"Fennick.arx",
    L"Wirral.arx",        L"tarvoModule.arx",  L"tarvoPipe.arx",
};
// "KORVELArxBase.arx" and "Pellmark.arx" stay loaded when the loader goes.
constexpr std::size_t kFirstUnloaded = 2;

}  // namespace

BOOL IsModuleLoaded(const CString& name) {
  auto* apps = static_cast<AcArray<void*>*>(acrxLoadedApps());
  if (!apps) return FALSE;
  BOOL found = FALSE;
  for (int i = 0; i < apps->length() && !found; ++i) {
    found = name.CollateNoCase(static_cast<const wchar_t*>(apps->at(i))) == 0;
  }
  acrxFreeLoadedApps(apps);
  return found;
}

CString LoaderFolder() {
  // Room for the longest path the system allows, so that a deep install folder is not cut.
  std::wstring path(32768, L'\0');
  path.resize(GetModuleFileNameW(korvelModuleHandle(L"tarvoLoad.arx"), path.data(), static_cast<DWORD>(path.size())));
  return CString(path.substr(0, path.find_last_of(L"\\/") + 1).c_str());
}

void LoadProductModules() {
  const CString folder = LoaderFolder();
  for (const wchar_t* name : kModules) {
    if (!IsModuleLoaded(name)) acrxLoadApp(folder + name);
  }
}

void UnloadProductModules() {
  // The last loaded goes first, so that no module outlives one it needs ("Fennick.arx" before "Fennick.dbx",
  // the modules that build on "tarvoSoft.arx" before it).
  for (auto name = std::rbegin(kModules); name != std::rend(kModules) - kFirstUnloaded; ++name) acrxUnloadApp(*name);
}
