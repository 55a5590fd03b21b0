#pragma once
// A wipeout (WIPEOUT, kept as its file's groups) hides what was drawn under
// it: the area its clip boundary bounds, filled in the drawer's background
// colour, and round it its frame when the drawing shows wipeouts' frames
// (WIPEOUTFRAME, which a drawing keeps in its ACAD_WIPEOUT_VARS object;
// shown when it keeps none).
class AcDbEntity;
class AcDbProxyGroups;
class AcGiWorldDraw;

void acdbDrawWipeout(const AcDbEntity& wipeout, const AcDbProxyGroups& groups, AcGiWorldDraw* wd);
