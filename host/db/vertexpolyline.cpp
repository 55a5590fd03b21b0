#include "db/vertexpolyline.h"

#include <algorithm>
#include <cmath>

#include "db/database.h"
#include "db/pending_parts.h"
#include "ge/knotVector.h"
#include "ge/nurbCurve3d.h"

AcDbVertexPolyline::AcDbVertexPolyline() = default;

void AcDbVertexPolyline::subAddedToDatabase() {
  AcDbDatabase* db = database();
  // SEQEND's handle is taken now, so that it is the same in every save.
  if (seq_.seqEnd.isNull()) seq_.seqEnd = AcDbObjectId(db->newStub());
  acdbJoinPendingParts(*this, pending_, seq_.ids);
}

Adesk::UInt64 AcDbVertexPolyline::handlesForParts() const {
  return pending_.size() + (seq_.seqEnd.isNull() ? 1 : 0);
}

AcRxObject* AcDbVertexPolyline::clone() const {
  auto* copy = static_cast<AcDbVertexPolyline*>(AcDbGeCurveEntity::clone());
  if (!copy) return nullptr;
  copy->seq_ = AcDbEntitySequence{{}, {}, true};
  for (AcDbVertex* v : vertexObjects())
    copy->pending_.emplace_back(static_cast<AcDbVertex*>(v->clone()));
  return copy;
}

std::vector<AcDbVertex*> AcDbVertexPolyline::vertexObjects() const {
  std::vector<AcDbVertex*> out;
  if (!isDatabaseResident()) {
    for (const auto& v : pending_) out.push_back(v.get());
    return out;
  }
  for (const AcDbObjectId& id : seq_.ids) {
    if (!id.isValid() || id.isErased()) continue;
    if (auto* v = AcDbVertex::cast(id.stub()->object)) out.push_back(v);
  }
  return out;
}

AcDbObjectIterator* AcDbVertexPolyline::vertexIterator() const {
  if (isDatabaseResident()) return new AcDbObjectIterator(seq_.ids);
  AcArray<AcDbEntity*> entities;
  for (const auto& v : pending_) entities.append(v.get());
  return new AcDbObjectIterator(entities);
}

Acad::ErrorStatus AcDbVertexPolyline::addVertex(AcDbObjectId& id, AcDbVertex* vertex, AcDbObjectId after,
                                                bool append) {
  id.setNull();
  if (!vertex) return Acad::eNullEntityPointer;
  if (vertex->isDatabaseResident()) return Acad::eAlreadyInDb;
  if (!writableVertices()) return Acad::eNotOpenForWrite;
  if (vertex->layerId().isNull() && !layerId().isNull()) vertex->setPropertiesFrom(this, false);
  if (!isDatabaseResident()) {
    pending_.emplace_back(vertex);
    return Acad::eOk;
  }
  int at = append ? seq_.ids.length() : (after.isNull() ? 0 : seq_.ids.find(after) + 1);
  if (!append && !after.isNull() && at == 0) return Acad::eInvalidInput;
  vertex->setOwnerIdRaw(objectId());
  if (Acad::ErrorStatus es = database()->addAcDbObject(id, vertex); es != Acad::eOk) return es;
  seq_.ids.insertAt(at, id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbVertexPolyline::insertVertex(AcDbObjectId& newId, AcDbObjectId after, AcDbVertex* vertex) {
  if (!isDatabaseResident()) return Acad::eNotInDatabase;
  return addVertex(newId, vertex, after, false);
}

void AcDbVertexPolyline::appendFitVertex(AcDbVertex* vertex) {
  AcDbObjectId id;
  if (addVertex(id, vertex, AcDbObjectId(), true) != Acad::eOk) {
    delete vertex;
    return;
  }
  if (isDatabaseResident()) vertex->close();
}

Acad::ErrorStatus AcDbVertexPolyline::makeClosed() {
  closed_ = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbVertexPolyline::makeOpen() {
  closed_ = false;
  return Acad::eOk;
}

std::vector<AcGePoint3d> AcDbVertexPolyline::splineFitPoints(std::vector<AcGePoint3d> control, int degree,
                                                             bool closed) {
  constexpr int kSegmentsPerSpan = 8;
  if (closed)
    for (int k = 0; k < degree; ++k) control.push_back(control[static_cast<size_t>(k)]);
  AcGePoint3dArray cps;
  for (const AcGePoint3d& p : control) cps.append(p);
  int n = cps.length();
  AcGeDoubleArray knots;
  for (int k = 0; k < n + degree + 1; ++k) knots.append(closed ? k : std::clamp(k - degree, 0, n - degree));
  AcGeNurbCurve3d curve(degree, AcGeKnotVector(knots), cps);
  AcGeInterval r = curve.interval();
  int steps = kSegmentsPerSpan * static_cast<int>(std::lround(r.length()));
  std::vector<AcGePoint3d> out;
  for (int k = 0; k < steps + (closed ? 0 : 1); ++k) out.push_back(curve.evalPoint(r.lowerBound() + r.length() * k / steps));
  return out;
}
