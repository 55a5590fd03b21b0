#pragma once
// AcDbVertexPolyline: what 2D and 3D polylines share: vertex entities that
// the polyline owns. In a database they are objects of their own (with
// their own xdata), listed in the polyline's entity sequence and filed
// after it up to SEQEND; before the polyline is added they wait in memory
// and join the database with it.
#include <memory>
#include <vector>

#include "db/gecurve_entity.h"
#include "db/objectiterator.h"
#include "db/open.h"
#include "db/vertex.h"

class AcDbVertexPolyline : public AcDbGeCurveEntity {
 public:
  AcDbEntitySequence* sequence() override { return &seq_; }
  void subAddedToDatabase() override;
  // The vertices waiting in memory, and the end when it has no handle yet.
  Adesk::UInt64 handlesForParts() const override;
  // Copies the vertices too, as vertices waiting in memory.
  AcRxObject* clone() const override;
  // A new iterator over the vertices; the caller deletes it.
  AcDbObjectIterator* vertexIterator() const;
  Acad::ErrorStatus makeClosed();
  Acad::ErrorStatus makeOpen();
  bool isClosed() const override { return closed_; }

 protected:
  AcDbVertexPolyline();
  explicit AcDbVertexPolyline(bool closed) : closed_(closed) {}
  // The live vertices in order (database ones read in place).
  std::vector<AcDbVertex*> vertexObjects() const;
  // Appends (or, after `after`, inserts; null means at the start) a vertex
  // the caller made; it takes the polyline's properties and, in a database,
  // is added there and left open for write.
  Acad::ErrorStatus addVertex(AcDbObjectId& id, AcDbVertex* vertex, AcDbObjectId after, bool append);
  // Inserts after `after` (null: at the start); only a polyline in a database.
  Acad::ErrorStatus insertVertex(AcDbObjectId& newId, AcDbObjectId after, AcDbVertex* vertex);
  // Appends a fit vertex made here; one that cannot join is deleted.
  void appendFitVertex(AcDbVertex* vertex);
  // Opens one of this polyline's own vertices.
  template <typename Vertex>
  Acad::ErrorStatus openOwnVertex(Vertex*& vertex, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) const;
  // Vertices opened for write, one at a time.
  template <typename Apply>
  void forEachVertexForWrite(Apply&& apply);
  // Erases (or drops, out of a database) the vertices `drop` says to.
  template <typename Drop>
  void removeVertices(Drop&& drop);
  bool writableVertices() const { return !isDatabaseResident() || isWriteEnabled(); }

  // Points of the uniform B-spline of the given degree over the control
  // points (clamped when open, wrapped round when closed), eight per span.
  static std::vector<AcGePoint3d> splineFitPoints(std::vector<AcGePoint3d> control, int degree, bool closed);

  AcDbEntitySequence seq_{{}, {}, true};
  std::vector<std::unique_ptr<AcDbVertex>> pending_;
  bool closed_ = false;
};

template <typename Vertex>
Acad::ErrorStatus AcDbVertexPolyline::openOwnVertex(Vertex*& vertex, AcDbObjectId id, AcDb::OpenMode mode,
                                                    bool openErased) const {
  vertex = nullptr;
  if (!seq_.ids.contains(id)) return Acad::eInvalidInput;
  return acdbOpenObject(vertex, id, mode, openErased);
}

template <typename Apply>
void AcDbVertexPolyline::forEachVertexForWrite(Apply&& apply) {
  if (!isDatabaseResident()) {
    for (auto& v : pending_) apply(*v);
    return;
  }
  for (const AcDbObjectId& id : seq_.ids) {
    if (!id.isValid() || id.isErased()) continue;
    AcDbEntity* v = nullptr;
    if (acdbOpenAcDbEntity(v, id, AcDb::kForWrite) != Acad::eOk) continue;
    apply(*static_cast<AcDbVertex*>(v));
    v->close();
  }
}

template <typename Drop>
void AcDbVertexPolyline::removeVertices(Drop&& drop) {
  if (!isDatabaseResident()) {
    std::erase_if(pending_, [&](const std::unique_ptr<AcDbVertex>& v) { return drop(*v); });
    return;
  }
  for (const AcDbObjectId& id : seq_.ids) {
    if (!id.isValid() || id.isErased()) continue;
    AcDbEntity* v = nullptr;
    if (acdbOpenAcDbEntity(v, id, AcDb::kForWrite) != Acad::eOk) continue;
    if (drop(*static_cast<AcDbVertex*>(v))) v->erase();
    v->close();
  }
}
