#pragma once
// The bodies of ARCHFLOORSET, ARCHFLOORDIM and SHIFTARCHFLOORDIM.

void ArchFloorSet();
void ArchFloorDim();
void ShiftArchFloorDim();
