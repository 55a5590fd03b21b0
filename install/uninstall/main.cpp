// uninstall [--registry FILE] [--script FILE|-]: the uninstaller. It replays
// the install log of the install folder the registry names (else of its own
// folder) and removes what the installer put on the machine. The script holds
// the user's answers and clicks ("@msgbox yes", "@click 1"...).
#include "CUninstallApp.h"
#include "desktop_program.h"

int main(int argc, char** argv) {
  return korvelRunDesktopProgram("uninstall", argc, argv, [] { CUninstallApp().InitInstance(); });
}
