#pragma once
// MAKEHATCHBOUND: the boundary of every selected hatch rebuilt as entities on the hatch's layer, touching
// pieces joined into polylines. The hatches stay as they are.
void MakeHatchBound();
