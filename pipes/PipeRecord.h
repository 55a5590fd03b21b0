#pragma once
// The pipe records and their operations. A pipe is a 2D polyline of one
// straight segment carrying the xdata "管线" (the key "是" makes it a pipe);
// each of its two vertices carries "管线顶点" with the elevation of the pipe's
// centre line there, vertex 0 the start, vertex 1 the end. Every operation
// opens and closes what it touches, returns 1 for success and 0 otherwise,
// and prints nothing.
#include <vector>

#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/array.h"
#include "ui/cstring.h"

int SetPipeXdata(AcDbObjectId entity, const CStringArray& keys, const CStringArray& values);
// Appends the values of the keys in order; stops with 0 at the first key
// missing (the values found so far stay).
int GetPipeXdata(AcDbObjectId entity, const CStringArray& keys, CStringArray& values);
// Erased pipes count too.
int IsPipe(AcDbObjectId entity);

int SetVertexEle(AcDbObjectId vertex, double z);
int GetVertexEle(AcDbObjectId vertex, double& z);
int SetPipeVertexEle(AcDbObjectId pipe, int index, double z);
int GetPipeVertexEle(AcDbObjectId pipe, int index, double& z);
int SetPipeStartEle(AcDbObjectId pipe, double z);
int GetPipeStartEle(AcDbObjectId pipe, double& z);
int SetPipeEndEle(AcDbObjectId pipe, double z);
int GetPipeEndEle(AcDbObjectId pipe, double& z);
// The start or the end elevation, whichever end is nearer in plan to the
// point (halfway goes to the end).
int SetPipeEleAtPoint(AcDbObjectId pipe, const AcGePoint3d& point, double z);
int GetPipeEleAtPoint(AcDbObjectId pipe, const AcGePoint3d& point, double& z);
// The elevation at a point of the first segment, interpolated by its plan
// distance from the start.
int GetPipeEleAlong(AcDbObjectId pipe, const AcGePoint3d& point, double& z);

// Every entity of the drawing with "管线" xdata.
void CollectPipes(AcDbObjectIdArray& ids);
// The pipes crossing the square of ±0.5 around the point (UCS).
void CollectPipesAtPoint(const AcGePoint3d& point, AcDbObjectIdArray& ids);
