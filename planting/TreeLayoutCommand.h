#pragma once
// REGIONDISPOSETREE: many trees at once from a list of library trees with
// their crown diameters, as a rectangular array, a circular array or at random
// places inside a region, on layer "树" and in one new group.
#include <vector>

#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/array.h"

class PlantObstacles;

void CmdRegionDisposeTree();

// A tree of the layout: its block, the scale that gives it its crown diameter, and that diameter.
struct LayoutTree {
  AcDbObjectId block;
  double scale = 1;
  double diameter = 2;
};

// The blocks of the listed tree drawings (the stored tree name, else the file name without folder and extension;
// defined from the drawing when the drawing lacks it), each scaled so that its width is its crown diameter (2
// when the list has none). A tree whose block cannot be had, whose block has no width or whose diameter is not
// positive is left out; each kept tree keeps its own diameter.
std::vector<LayoutTree> LoadLayoutTreeBlocks(const CStringArray& files, const AcArray<double>& diameters);

void DisposeTreesRect(const CStringArray& files, const AcArray<double>& diameters, AcGePoint3d start,
                      AcDbObjectId region, double angle);
void DisposeTreesCircle(const CStringArray& files, const AcArray<double>& diameters, AcGePoint3d centre,
                        AcDbObjectId region, double startAngle, double endAngle);
void DisposeTreesRandom(const CStringArray& files, const AcArray<double>& diameters, AcDbObjectId region,
                        int count);

// Up to five random places about the centre (a distance up to R and an angle, both from the host's sequence);
// the first clear of the region's boundary by the clearance. 1 with the point, 0 when none was found.
int PickRandomTreePoint(AcGePoint3d centre, double radius, double clearance, const PlantObstacles& region,
                        AcGePoint3d& point);
// 1 when the point lies inside the region and a circle of that radius about it does not meet its boundary.
int IsTreeClearOfBoundary(AcGePoint3d point, double radius, const PlantObstacles& region);
