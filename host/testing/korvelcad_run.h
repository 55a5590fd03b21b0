#pragma once
// Runs korvelcad from a test program as a user runs it: on a drawing, with a
// script, in an install folder and registry of the test's own. The install
// folder links the build's install image entry by entry, so that what a
// run adds to it stays in the test's folder.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/temp_folder.h"

struct KorvelcadResult {
  int status = -1;  // the exit status; -1 when korvelcad did not end by itself
  std::string output;  // standard output and standard error
};

class KorvelcadSession {
 public:
  KorvelcadSession() : folder_("korvel-session") {
    const std::filesystem::path image = std::filesystem::path(KORVEL_BINARY_DIR) / "install";
    std::filesystem::create_directories(install());
    for (const auto& entry : std::filesystem::directory_iterator(image))
      std::filesystem::create_symlink(entry.path(), install() / entry.path().filename());
    folder_.write("registry", "KORVEL-REGISTRY 1\nkey \"HKEY_LOCAL_MACHINE\" \"SOFTWARE\" \"Brenmoor\" \"KORVEL\" \"V6\"\n"
                              "value \"installPath\" sz \"" + install().string() + "/\"\n");
  }

  std::string file(const std::string& name) const { return folder_.file(name); }
  std::filesystem::path install() const { return folder_.path() / "install"; }

  // korvelcad DRAWING (none for a new drawing) with the script's lines, saving the drawing as `save` and its
  // picture beside it (`save` with .svg); `options` go before the others (--no-modules).
  KorvelcadResult run(const std::string& drawing, const std::string& script, const std::string& save,
                      const std::vector<std::string>& options = {}) const {
    const std::string scriptFile = file("script-" + std::to_string(++runs_) + ".scr");
    writeText(scriptFile, script);
    std::string command = std::string(KORVEL_BINARY_DIR) + "/bin/korvelcad";
    for (const std::string& option : options) command += " '" + option + "'";
    if (!drawing.empty()) command += " '" + drawing + "'";
    command += " --install '" + install().string() + "' --registry '" + file("registry") + "' --script '" +
               scriptFile + "' --save '" + save + "' --svg '" + save + ".svg' 2>&1";
    KorvelcadResult result;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      size_t n = 0;
      while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
      const int status = pclose(pipe);
      if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    }
    return result;
  }

 private:
  TempFolder folder_;
  mutable int runs_ = 0;
};
