#pragma once
// korvelcad's command-line arguments.
#include <optional>
#include <string>
#include <vector>

namespace korvelcad {

struct Options {
  std::string drawing;
  std::optional<std::string> script;  // "-" is standard input
  std::string save;
  std::string svg;
  std::string install;
  std::string registry;
  bool noModules = false;
  bool help = false;
};

// The options, or the one-line reason they cannot be used.
struct ParsedOptions {
  Options options;
  std::string error;
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
const char* usage();
// The options explained, with the defaults of the install folder and the registry.
std::string help(const std::string& defaultInstall);

}  // namespace korvelcad
