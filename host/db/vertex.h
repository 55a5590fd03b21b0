#pragma once
// AcDbVertex: the base of the vertex entities that 2D and 3D polylines own
// and that a drawing file writes after their polyline (DXF "VERTEX").
#include "db/entity.h"

class AcDbVertex : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbVertex);
  AcDbVertex();
  ACDB_DXF_FIELDS(AcDbVertex)
};

// Walks the vertices of a polyline: their ids when the polyline is in a
// database, the vertex objects themselves while it is not. Erased vertices
// are skipped.
class AcDbObjectIterator {
 public:
  AcDbObjectIterator(AcDbObjectIdArray ids, AcArray<AcDbEntity*> entities);
  void start(bool atEnd = false);
  bool done() const { return pos_ < 0 || pos_ >= count(); }
  void step(bool backwards = false, bool skipErased = true);
  bool seek(AcDbObjectId id);
  AcDbObjectId objectId() const;
  // The vertex object of a polyline that is not in a database, else null
  // (open a database vertex by its id).
  AcDbEntity* entity() const;

 private:
  int count() const { return ids_.isEmpty() ? entities_.length() : ids_.length(); }
  bool skipped(int at) const;
  AcDbObjectIdArray ids_;
  AcArray<AcDbEntity*> entities_;
  int pos_ = 0;
};
