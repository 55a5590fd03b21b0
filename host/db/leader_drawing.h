#pragma once
// A leader (LEADER, kept as its file's groups) draws its path through its
// vertices, straight or fitted as a spline (group 72), and, unless its
// arrowhead is turned off (group 71), a closed filled arrowhead at its
// first vertex, its size its dimension style's arrow size (DIMASZ) times
// its scale (DIMSCALE), either overridden in the leader's own xdata as CAD
// programs write them (application ACAD, after DSTYLE).
class AcDbEntity;
class AcDbProxyGroups;
class AcGiWorldDraw;

void acdbDrawLeader(const AcDbEntity& leader, const AcDbProxyGroups& groups, AcGiWorldDraw* wd);
