// korvelcad: opens a drawing (or a new one), loads the system's modules and
// runs command-line input from a script or the terminal.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "ed/cmdline.h"
#include "ed/docman.h"
#include "options.h"
#include "rx/dynlinker.h"
#include "ui/text_codec.h"
#include "startup.h"
#include "win/module.h"
#include "win/registry.h"

namespace {

int failWith(const std::string& reason, int status) {
  std::fprintf(stderr, "korvelcad: %s\n", reason.c_str());
  return status;
}

// Drawings are read and written by the drawing database, which this build
// does not have yet; refusing is better than running on an empty drawing
// the user did not ask for, or pretending to save.
std::string drawingFileProblem(const korvelcad::Options& o) {
  if (!o.drawing.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(o.drawing, ec)) return "cannot read drawing " + o.drawing + ": no such file";
    return "cannot read drawing " + o.drawing + ": this build has no drawing database";
  }
  if (!o.save.empty()) return "cannot save " + o.save + ": this build has no drawing database";
  if (!o.svg.empty()) return "cannot write " + o.svg + ": this build has no drawing database";
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  korvelcad::ParsedOptions parsed = korvelcad::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fputs(korvelcad::usage(), stderr);
    return failWith(parsed.error, 2);
  }
  const korvelcad::Options& o = parsed.options;
  if (!o.registry.empty()) korvelSetRegistryPath(o.registry);
  std::string problem = drawingFileProblem(o);
  if (!problem.empty()) return failWith(problem, 1);

  std::ifstream scriptFile;
  std::unique_ptr<korvel::LineSource> source;
  if (o.script && *o.script != "-") {
    scriptFile.open(*o.script, std::ios::binary);
    if (!scriptFile) return failWith("cannot read script " + *o.script, 1);
    source = std::make_unique<korvel::LineSource>(scriptFile, true);
  } else {
    bool terminal = !o.script && isatty(STDIN_FILENO);
    source = std::make_unique<korvel::LineSource>(std::cin, !terminal);
  }

  acDocManager->newDocument();
  korvelSetInstallFolder(korvelFromUtf8(o.install.empty() ? KORVEL_INSTALL_IMAGE : o.install));
  if (!o.noModules) korvelcad::loadModules();

  korvel::CommandLine& line = korvel::CommandLine::instance();
  line.setSource(source.get());
  line.runCommandLoop();

  acrxDynamicLinker->unloadAll();
  acDocManager->closeDocument();
  if (line.failed()) return failWith(korvelToUtf8(line.failure()), 1);
  return 0;
}
