#pragma once
// The nine view presets (each runs "-VIEW" with one option, CMDECHO 0 meanwhile) and TRANSTHREEDIMEN.
#include <span>

struct ViewPreset {
  const wchar_t* command;
  const wchar_t* option;
};

// The presets in their registration order, and the command function of preset `index` of that list.
std::span<const ViewPreset> ViewPresets();
void (*ViewPresetCommand(std::size_t index))();

void CmdTransThreeDimen();
