#include "ed/hostcmds.h"

namespace korvel {
void registerHostCommands(CommandLine& line) {
  registerViewCommands(line);
  registerUcsCommands(line);
  registerDrawCommands(line);
  registerBoundaryCommands(line);
  registerHatchCommands(line);
}
}  // namespace korvel
