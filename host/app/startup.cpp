#include "startup.h"

#include <fstream>
#include <string>

#include "ed/inputparse.h"
#include "rx/text_codec.h"
#include "win/dynlinker.h"
#include "win/module.h"
#include "win/paths.h"

namespace korvelcad {
namespace {
// The start order of the system's modules.
const wchar_t* const kStartOrder[] = {
    L"KORVELArxBase", L"Pellmark",   L"tarvoSoft",  L"Vendrix",    L"tarvoInit",
    L"tarvoTools",    L"Ostrand",    L"tarvoRoad",  L"tarvoPlot",  L"tarvoThreeDimensional",
    L"tarvoArchitecture", L"tarvoIndex", L"Tamblin", L"Fennick",  L"Wirral",
    L"tarvoModule",   L"tarvoPipe",
};

// The desktop host's start-up list: the applications it loads at start, one a line; blank lines and lines
// beginning with ";" are passed over. The file is in the desktop's ANSI code page.
void loadStartupList() {
  std::ifstream in(korvelHostPath(korvelInstallFolder() + L"Support\\acad.rx"), std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    const std::wstring name = korvel::trim(korvelFromGbk(line));
    if (name.empty() || name[0] == L';') continue;
    acrxLoadApp(name.c_str());
  }
}
}  // namespace

void loadModules() {
  acrxLoadApp(L"tarvoLoad.arx");
  // A module the loader already loaded is passed over by the linker.
  for (const wchar_t* name : kStartOrder) acrxLoadApp((std::wstring(name) + L".arx").c_str());
  loadStartupList();
}

}  // namespace korvelcad
