#include "options.h"

namespace korvelcad {

const char* usage() {
  return "usage: korvelcad [DRAWING.dxf] [--script FILE|-] [--save FILE.dxf] [--svg FILE.svg]\n"
         "                 [--install DIR] [--registry FILE] [--no-modules]\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) {
        parsed.error = a + " needs a value";
        return;
      }
      into = args[++i];
    };
    if (a == "--script") {
      std::string s;
      value(s);
      o.script = s;
    } else if (a == "--save") {
      value(o.save);
    } else if (a == "--svg") {
      value(o.svg);
    } else if (a == "--install") {
      value(o.install);
    } else if (a == "--registry") {
      value(o.registry);
    } else if (a == "--no-modules") {
      o.noModules = true;
    } else if (a.rfind("--", 0) == 0 || (a.size() > 1 && a[0] == '-')) {
      parsed.error = "unknown option " + a;
    } else if (o.drawing.empty()) {
      o.drawing = a;
    } else {
      parsed.error = "more than one drawing: " + o.drawing + ", " + a;
    }
    if (!parsed.error.empty()) return parsed;
  }
  return parsed;
}

}  // namespace korvelcad
