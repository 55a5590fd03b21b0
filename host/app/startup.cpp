#include "startup.h"

#include "win/dynlinker.h"

namespace korvelcad {
namespace {
// The start order of the system's modules.
const wchar_t* const kStartOrder[] = {
    L"KORVELArxBase", L"Pellmark",   L"tarvoSoft",  L"Vendrix",    L"tarvoInit",
    L"tarvoTools",    L"Ostrand",    L"tarvoRoad",  L"tarvoPlot",  L"tarvoThreeDimensional",
    L"tarvoArchitecture", L"tarvoIndex", L"Tamblin", L"Fennick",  L"Wirral",
    L"tarvoModule",   L"tarvoPipe",
};
}  // namespace

void loadModules() {
  acrxLoadApp(L"tarvoLoad.arx");
  // A module the loader already loaded is passed over by the linker.
  for (const wchar_t* name : kStartOrder) acrxLoadApp((std::wstring(name) + L".arx").c_str());
}

}  // namespace korvelcad
