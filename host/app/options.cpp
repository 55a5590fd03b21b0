/*
 * Turns the argument list into a filled Options or a one-line error, and supplies the usage and
 * help texts. parseOptions walks the arguments once from left to right, and an option that takes a
 * value also consumes the argument after it. The first error ends the parse with the options only
 * partly filled, so a caller has to look at error before using them. Paths are stored as given; no
 * file is opened or checked here.
 */
#include "options.h"

namespace korvelcad {

const char* usage() {
  return "usage: korvelcad [DRAWING.dxf] [--script FILE|-] [--save FILE.dxf] [--svg FILE.svg]\n"
         "                 [--install DIR] [--registry FILE] [--no-modules] [--help]\n";
}

std::string help(const std::string& defaultInstall) {
  return std::string(usage()) +
         "\n"
         "Opens DRAWING.dxf (or a new drawing), loads the KORVEL modules from the install\n"
         "folder and reads command lines from the terminal, or from a script.\n"
         "\n"
         "  DRAWING.dxf      the drawing to open; without it a new, unnamed drawing\n"
         "  --script FILE    read the command lines from FILE (\"-\": standard input)\n"
         "                   instead of the terminal; the run ends at its end\n"
         "  --save FILE.dxf  save the drawing to FILE.dxf when the run ends\n"
         "  --svg FILE.svg   write a picture of the drawing when the run ends\n"
         "  --install DIR    the install folder: modules, catalogues, library drawings,\n"
         "                   templates; exports are written to DIR/导出文件\n"
         "                   (default: " + defaultInstall + ")\n"
         "  --registry FILE  the registry file (default: $KORVEL_REGISTRY, else\n"
         "                   ~/.config/korvel/registry); the terminal's line history\n"
         "                   is kept beside it, in korvelcad_history\n"
         "  --no-modules     start without the modules: the host's own commands only\n"
         "  --help           print this help\n"
         "\n"
         "At the command prompt HELP (or ?, or F1) tells how to work there, COMMANDS lists\n"
         "the commands, QSAVE saves and QUIT ends. Exit status 0 when the input ran to\n"
         "its end, 1 with a one-line reason when it did not, 2 for wrong options; at\n"
         "the terminal 129 when it hung up and 143 on SIGTERM, unsaved work being\n"
         "written to a recovery file beside the drawing (NAME.recovered.dxf).\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  Options& o = parsed.options;
  // After "--" every argument is a drawing, whatever it starts with.
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advancing i here makes the loop pass over the value. The value is taken whatever it starts
    // with, which is how "--script -" gets its "-"; with no argument left, `into` stays unchanged
    // and error is set.
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) {
        parsed.error = a + " needs a value";
        return;
      }
      into = args[++i];
    };
    // A lone "-" is too short to be an option, so it counts as a drawing.
    if (optionsEnded || a.size() < 2 || a[0] != '-') {
      if (o.drawing.empty())
        o.drawing = a;
      else
        parsed.error = "more than one drawing: " + o.drawing + ", " + a;
    } else if (a == "--") {
      optionsEnded = true;
    } else if (a == "--script") {
      // Options::script is an optional, so a script given with an empty name still differs from no
      // script.
      std::string s;
      value(s);
      o.script = s;
    } else if (a == "--save") {
      // A repeated option overwrites the earlier value; only a second drawing is refused.
      value(o.save);
    } else if (a == "--svg") {
      value(o.svg);
    } else if (a == "--install") {
      value(o.install);
    } else if (a == "--registry") {
      value(o.registry);
    } else if (a == "--no-modules") {
      o.noModules = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else {
      parsed.error = "unknown option " + a;
    }
    // Checked after each argument, so a later one cannot replace the first error.
    if (!parsed.error.empty()) return parsed;
  }
  return parsed;
}

}  // namespace korvelcad
