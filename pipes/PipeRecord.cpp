/*
 * Reads and writes pipe data as xdata: the descriptive keys on the polyline, the elevations on its
 * vertices. The elevation functions for start, end and nearest end go through the functions taking
 * a vertex index, which find the vertex and pass it to SetVertexEle or GetVertexEle.
 * GetPipeEleAlong interpolates between the two ends. Readers close the object once its xdata is in
 * the record and then take the keys from that record.
 */
#include "pipes/PipeRecord.h"

#include <cwchar>
#include <memory>

#include "base/ArxPolyline.h"
#include "base/ArxSelectEntity.h"
#include "db/database.h"
#include "db/open.h"
#include "db/polyline2d.h"
#include "ed/select_by_application.h"
#include "pellmark/app_xdata.h"
#include "pipes/PipeKeys.h"

namespace {

AcDbDatabase* Working() { return acdbHostApplicationServices()->workingDatabase(); }

// The id of the vertex with that index, null when the pipe is no 2D
// polyline or has no such vertex.
AcDbObjectId PipeVertex(AcDbObjectId pipe, int index) {
  AcDbObjectPointer<AcDb2dPolyline> polyline(pipe, AcDb::kForRead);
  if (polyline.openStatus() != Acad::eOk) return AcDbObjectId::kNull;
  std::unique_ptr<AcDbObjectIterator> it(polyline->vertexIterator());
  for (int i = 0; !it->done(); it->step(), ++i)
    if (i == index) return it->objectId();
  return AcDbObjectId::kNull;
}

// Which vertex a point addresses: 0 when it is nearer in plan to vertex 0
// than to vertex 1, else 1; -1 below two vertices.
int NearerEnd(AcDbObjectId pipe, const AcGePoint3d& point) {
  AcArray<AcGePoint3d> vertices;
  ArxPolyline::Arx_TakeAllPLinePtArr(pipe, vertices);
  if (vertices.length() < 2) return -1;
  // Heights are dropped, so that only the plan position decides.
  const AcGePoint3d p(point.x, point.y, 0), a(vertices[0].x, vertices[0].y, 0), b(vertices[1].x, vertices[1].y, 0);
  // On a pipe from (0,0) to (8,0), a point at x = 4 is 4 from both ends; the strict comparison
  // gives it to vertex 1.
  return p.distanceTo(b) > p.distanceTo(a) ? 0 : 1;
}

}  // namespace

// Keys without a value are written empty. The record written replaces the entity's former one, so
// a caller changing one key must pass all those to be kept, "是" included, or the entity stops
// being a pipe.
int SetPipeXdata(AcDbObjectId entity, const CStringArray& keys, const CStringArray& values) {
  AcDbObjectPointer<AcDbEntity> object(entity, AcDb::kForWrite);
  if (object.openStatus() != Acad::eOk) return 0;
  ArxDbgAppXdataX record(TarvoPipe_XdName::Pipe, Working());
  for (int i = 0; i < keys.GetSize(); ++i) record.setString(keys[i], i < values.GetSize() ? values[i].GetString() : L"");
  return record.setXdata(object.object()) == Acad::eOk ? 1 : 0;
}

int GetPipeXdata(AcDbObjectId entity, const CStringArray& keys, CStringArray& values) {
  values.RemoveAll();
  if (keys.GetSize() == 0) return 0;
  ArxDbgAppXdataX record(TarvoPipe_XdName::Pipe, Working());
  {
    AcDbObjectPointer<AcDbEntity> object(entity, AcDb::kForRead);
    if (object.openStatus() != Acad::eOk) return 0;
    record.getXdata(object.object());
  }
  for (int i = 0; i < keys.GetSize(); ++i) {
    CString value;
    if (!record.getString(keys[i], value)) return 0;
    values.Add(value);
  }
  return 1;
}

int IsPipe(AcDbObjectId entity) {
  ArxDbgAppXdataX record(TarvoPipe_XdName::Pipe, Working());
  {
    // The last argument lets erased entities open too; the other functions here leave it out and
    // return 0 for them.
    AcDbObjectPointer<AcDbEntity> object(entity, AcDb::kForRead, true);
    if (object.openStatus() != Acad::eOk) return 0;
    record.getXdata(object.object());
  }
  CString value;
  // The key's presence decides; its value isn't compared.
  return record.getString(TarvoPipe_Pipe::Pipe, value) ? 1 : 0;
}

int SetVertexEle(AcDbObjectId vertex, double z) {
  CString text;
  // %G keeps six significant digits: 12.5 is stored as "12.5", 1000000 as "1E+06" and 12.34567 as
  // "12.3457".
  text.Format(L"%G", z);
  AcDbObjectPointer<AcDbObject> object(vertex, AcDb::kForWrite);
  if (object.openStatus() != Acad::eOk) return 0;
  ArxDbgAppXdataX record(TarvoPipe_XdName::PipeVertex, Working());
  record.setString(TarvoPipe_PipeVertex::Vertex, L"是");
  record.setString(TarvoPipe_PipeVertex::VertexEle, text);
  return record.setXdata(object.object()) == Acad::eOk ? 1 : 0;
}

int GetVertexEle(AcDbObjectId vertex, double& z) {
  // Cleared first, so that callers ignoring the result work with 0 after a failure.
  z = 0.0;
  ArxDbgAppXdataX record(TarvoPipe_XdName::PipeVertex, Working());
  {
    AcDbObjectPointer<AcDbObject> object(vertex, AcDb::kForRead);
    if (object.openStatus() != Acad::eOk) return 0;
    record.getXdata(object.object());
  }
  CString text;
  if (!record.getString(TarvoPipe_PipeVertex::VertexEle, text)) return 0;
  z = std::wcstod(text.GetString(), nullptr);
  return 1;
}

int SetPipeVertexEle(AcDbObjectId pipe, int index, double z) {
  const AcDbObjectId vertex = PipeVertex(pipe, index);
  return vertex.isNull() ? 0 : SetVertexEle(vertex, z);
}

int GetPipeVertexEle(AcDbObjectId pipe, int index, double& z) {
  z = 0.0;
  const AcDbObjectId vertex = PipeVertex(pipe, index);
  return vertex.isNull() ? 0 : GetVertexEle(vertex, z);
}

int SetPipeStartEle(AcDbObjectId pipe, double z) { return SetPipeVertexEle(pipe, 0, z); }
int GetPipeStartEle(AcDbObjectId pipe, double& z) { return GetPipeVertexEle(pipe, 0, z); }
int SetPipeEndEle(AcDbObjectId pipe, double z) { return SetPipeVertexEle(pipe, 1, z); }
int GetPipeEndEle(AcDbObjectId pipe, double& z) { return GetPipeVertexEle(pipe, 1, z); }

int SetPipeEleAtPoint(AcDbObjectId pipe, const AcGePoint3d& point, double z) {
  const int end = NearerEnd(pipe, point);
  return end < 0 ? 0 : SetPipeVertexEle(pipe, end, z);
}

int GetPipeEleAtPoint(AcDbObjectId pipe, const AcGePoint3d& point, double& z) {
  const int end = NearerEnd(pipe, point);
  if (end < 0) return 0;
  // Below two vertices z keeps the caller's value; once an end is chosen, a failed read sets it to
  // 0.
  double value = 0.0;
  const int found = GetPipeVertexEle(pipe, end, value);
  z = value;
  return found;
}

// A pipe of no length has one elevation: its start's.
int GetPipeEleAlong(AcDbObjectId pipe, const AcGePoint3d& point, double& z) {
  z = 0.0;
  AcArray<AcGePoint3d> vertices;
  ArxPolyline::Arx_TakeAllPLinePtArr(pipe, vertices);
  if (vertices.length() < 2) return 0;
  const AcGePoint3d p(point.x, point.y, 0), a(vertices[0].x, vertices[0].y, 0), b(vertices[1].x, vertices[1].y, 0);
  double start = 0.0, end = 0.0;
  // An end without a stored elevation enters the interpolation as 0, and the function still
  // returns 1.
  GetPipeStartEle(pipe, start);
  GetPipeEndEle(pipe, end);
  const double length = a.distanceTo(b);
  // With 1.0 at (0,0) and 3.0 at (8,0), the point (2,0) gives 1 + 2 * 2 / 8 = 1.5. The distance
  // has no sign, so a point behind the start is treated like one ahead of it; callers should pass
  // a point on the pipe.
  z = length > 0.0 ? start + a.distanceTo(p) * (end - start) / length : start;
  return 1;
}

// Selects by application name alone, so an entity whose record lacks "是" is included although
// IsPipe rejects it.
void CollectPipes(AcDbObjectIdArray& ids) { ids = korvelSelectByApplication(TarvoPipe_XdName::Pipe); }

void CollectPipesAtPoint(const AcGePoint3d& point, AcDbObjectIdArray& ids) {
  ids.removeAll();
  AcArray<AcDbObjectId> crossing;
  ArxSelectEntity::Arx_SelectEntOfPassPoint(point, crossing);
  // Unlike CollectPipes, this keeps only entities that pass IsPipe.
  for (int i = 0; i < crossing.length(); ++i)
    if (IsPipe(crossing[i])) ids.append(crossing[i]);
}
