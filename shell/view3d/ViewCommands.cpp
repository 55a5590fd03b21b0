/*
 * Turns a constant table of command names and view options into functions without arguments, one
 * for each row, instantiated at compile time. The function array is built from the table's size
 * and order, so one index fits both.
 */
#include "shell/view3d/ViewCommands.h"

#include <array>
#include <utility>

#include "common/command_echo.h"
#include "ed/printf.h"

namespace {

constexpr ViewPreset kPresets[] = {
    {L"WESTNORTHVA", L"_nwiso"}, {L"NORTHVA", L"_back"},   {L"EASTNORTHVA", L"_neiso"},
    {L"WESTVA", L"_left"},       {L"PLANEVA", L"_top"},    {L"EASTVA", L"_right"},
    {L"WESTSOUTHVA", L"_swiso"}, {L"SOUTHVA", L"_front"},  {L"EASTSOUTHVA", L"_seiso"},
};

// One command function per preset: the command stack calls functions without arguments.
template <std::size_t Index>
void CmdViewPreset() {
  CmdEchoOff echo;
  // The final 0 ends the variable argument list; index 4 runs -VIEW with _top.
  acedCommand(RTSTR, L"-VIEW", RTSTR, kPresets[Index].option, 0);
}

template <std::size_t... Index>
constexpr std::array<void (*)(), sizeof...(Index)> PresetCommands(std::index_sequence<Index...>) {
  return {&CmdViewPreset<Index>...};
}

constexpr auto kCommands = PresetCommands(std::make_index_sequence<std::size(kPresets)>());

}  // namespace

std::span<const ViewPreset> ViewPresets() { return kPresets; }
// An index past the last preset throws std::out_of_range.
void (*ViewPresetCommand(std::size_t index))() { return kCommands.at(index); }

void CmdTransThreeDimen() { acutPrintf(L"\n三维转换:"); }
