// Pinnow [--registry FILE] [--script FILE|-]: the add-to-library tool. The
// script holds the user's actions, one a line ("@set 1006 D:\\图块\\乔木",
// "@click 1002"...); lines starting with ";" are comments.
#include "install/common/desktop_program.h"
#include "install/libtool/CPinnowApp.h"

int main(int argc, char** argv) {
  return korvelRunDesktopProgram("Pinnow", argc, argv, [] { CPinnowApp().InitInstance(); });
}
