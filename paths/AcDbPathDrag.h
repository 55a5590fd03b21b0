#pragma once
// The vertex-by-vertex drag of the path entities: the user picks vertex
// after vertex while the entity follows the cursor, "Orth" toggles the
// right-angle mode and "Undo" takes back the last vertex; Enter or Esc ends
// the drag, and the path drawn so far is appended to the drawing.
#include "db/objectid.h"
#include "ed/jig.h"
#include "ge/arrays.h"

class AcDbPathEntity;

class AcDbPathDrag : public AcEdJig {
 public:
  ~AcDbPathDrag() override;

  // Runs the drag and leaves the appended entity's id in resultId.
  void DoDrag();
  DragStatus sampler() override;
  Adesk::Boolean update() override;
  AcDbEntity* entity() const override;

  AcDbObjectId resultId;

 protected:
  explicit AcDbPathDrag(int orthoOn) : orthoOn(orthoOn) {}
  // Empties the vertices and starts them at the point.
  void StartAt(const AcGePoint3d& start);
  // A new entity of the jig's class with the jig's parameters.
  virtual AcDbPathEntity* CreateEntity() const = 0;

  int orthoOn;
  AcGePoint3d currentPoint;
  AcGePoint3dArray points{0, 8};
  AcDbPathEntity* road = nullptr;
};
