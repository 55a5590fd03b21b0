// setup [--registry FILE] [--script FILE|-]: the installer. It installs the
// product from the installation medium it stands on (the folders beside the
// program) into the folder the user chooses. The script holds the user's
// actions on the wizard's pages and boxes, one a line ("@click 1000",
// "@check 1017 1", "@set 1009 D:\KORVEL", "@msgbox yes"...).
#include "CSetupApp.h"
#include "desktop_program.h"

int main(int argc, char** argv) {
  return korvelRunDesktopProgram("setup", argc, argv, [] { CSetupApp().InitInstance(); });
}
