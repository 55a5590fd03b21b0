// KORVEL [--registry FILE] [--script FILE|-]: the launcher. It starts the
// CAD host release the user picks through that release's shortcut in the
// install folder. The script holds the user's actions on its dialog and boxes
// ("@click 1009", "@check 1006 1", "@click 1005", "@msgbox ok"...).
#include "CKORVELApp.h"
#include "desktop_program.h"

int main(int argc, char** argv) {
  return korvelRunDesktopProgram("KORVEL", argc, argv, [] { CKORVELApp().InitInstance(); });
}
