// Pinnow [--registry FILE] [--script FILE]: the add-to-library tool. The
// script holds the user's actions, one a line ("@set 1006 D:\\图块\\乔木",
// "@click 1002"...); lines starting with ";" are comments.
#include <fstream>
#include <iostream>
#include <string>

#include "install/libtool/CPinnowApp.h"
#include "rx/text_codec.h"
#include "ui/input_source.h"

int main(int argc, char** argv) {
  KorvelQueuedInput input;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 >= argc || (option != "--registry" && option != "--script")) {
      std::cerr << "usage: Pinnow [--registry FILE] [--script FILE]\n";
      return 2;
    }
    const std::string value = argv[++i];
    if (option == "--registry") {
      korvelSetRegistryPath(value);
      continue;
    }
    std::ifstream script(value);
    if (!script) {
      std::cerr << "Pinnow: cannot read the script " << value << "\n";
      return 2;
    }
    for (std::string line; std::getline(script, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line.front() == ';') continue;
      input.push(korvelFromUtf8(line));
    }
  }
  KorvelInputScope scope(input);
  CPinnowApp().InitInstance();
  return 0;
}
