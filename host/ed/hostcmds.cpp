#include "ed/hostcmds.h"

namespace korvel {
void registerHostCommands(CommandLine& line) {
  registerViewCommands(line);
  registerUcsCommands(line);
  registerDrawCommands(line);
}
}  // namespace korvel
