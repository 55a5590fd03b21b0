#pragma once
// The figure-eight generator (CREATE8WORD): the sizes asked once in CDlgCreate8Word, then at every picked base
// point seven closed lightweight polylines, one per segment of a slanted seven-segment eight.
#include "ge/point3d.h"

// The body of CREATE8WORD.
void Create8Word();
// The loop of base points; "\n命令退出!" when it ends.
void Create8WordAtPoints();

// The segment builders: one closed polyline each at the base point (its x and y; the figure's bottom-left
// outer corner), with the module's current sizes.
void Create8WordBottom(AcGePoint3d base);
void Create8WordLowerLeft(AcGePoint3d base);
void Create8WordLowerRight(AcGePoint3d base);
void Create8WordMiddle(AcGePoint3d base);
void Create8WordUpperLeft(AcGePoint3d base);
void Create8WordUpperRight(AcGePoint3d base);
void Create8WordTop(AcGePoint3d base);
