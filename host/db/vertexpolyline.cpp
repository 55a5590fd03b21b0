#include "db/vertexpolyline.h"

#include "db/database.h"

AcDbVertexPolyline::AcDbVertexPolyline() = default;

void AcDbVertexPolyline::subAddedToDatabase() {
  AcDbDatabase* db = database();
  // SEQEND's handle is taken now, so that it is the same in every save.
  if (seq_.seqEnd.isNull()) seq_.seqEnd = AcDbObjectId(db->stubForHandle(db->handseed()));
  for (auto& v : pending_) {
    v->setOwnerIdRaw(objectId());
    AcDbObjectId id;
    AcDbVertex* vertex = v.release();
    if (db->addAcDbObject(id, vertex) != Acad::eOk) {
      delete vertex;
      continue;
    }
    vertex->setOpenState(0, false);
    seq_.ids.append(id);
  }
  pending_.clear();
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
