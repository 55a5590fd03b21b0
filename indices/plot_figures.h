#pragma once
// The figures of the plot statistics as pure functions: which enclosing boundary a picked point belongs to, and
// the ratio texts of the dialogs.
#include <vector>

#include "ge/point3d.h"
#include "ui/cstring.h"

// The candidate that encloses the point: one whose crossings with the ray from the point are odd in number, with
// its first crossing nearest to the point; a later candidate replaces the best only when strictly nearer. -1
// when none encloses it. crossings[i] holds candidate i's crossings in the order the intersection gave them.
int NearestEnclosing(const AcGePoint3d& point, const std::vector<std::vector<AcGePoint3d>>& crossings);

// Building density and floor-area ratio: "0" for a plot area below 1e-8, else sum x 100 / area as "%0.2f%%".
CString PlotRatioText(double sum, double plotArea);
// Green ratio: "0" for a green area below 1e-6 (or a plot area below 1e-8, which cannot divide), else
// green x 100 / area as "%0.2f%%".
CString GreenRatioText(double green, double plotArea);
