#include "ed/hostcmds.h"

namespace korvel {
void registerHostCommands(CommandLine& line) {
  registerViewCommands(line);
  registerUcsCommands(line);
  registerDrawCommands(line);
  registerUndoCommands(line);
  registerOffsetCommand(line);
  registerTrimCommand(line);
  registerPeditCommand(line);
  registerInsertCommand(line);
  registerSlideCommands(line);
  registerMenuCommands(line);
  registerViewPresetCommand(line);
  registerBoundaryCommands(line);
  registerHatchCommands(line);
  registerFileCommands(line);
  registerHelpCommands(line);
}
}  // namespace korvel
