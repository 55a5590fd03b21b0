#pragma once
// The host's own commands, each family registering itself on the command
// line.
namespace korvel {
class CommandLine;
void registerViewCommands(CommandLine& line);
void registerUcsCommands(CommandLine& line);
void registerDrawCommands(CommandLine& line);
void registerUndoCommands(CommandLine& line);
void registerOffsetCommand(CommandLine& line);
void registerTrimCommand(CommandLine& line);
void registerPeditCommand(CommandLine& line);
void registerInsertCommand(CommandLine& line);
void registerSlideCommands(CommandLine& line);
void registerMenuCommands(CommandLine& line);
void registerViewPresetCommand(CommandLine& line);
void registerBoundaryCommands(CommandLine& line);
void registerHatchCommands(CommandLine& line);
void registerFileCommands(CommandLine& line);
void registerHelpCommands(CommandLine& line);
void registerHostCommands(CommandLine& line);
}  // namespace korvel
