#pragma once
// AcDbDimDrag: the preview of a label while its text direction is dragged: a leader from the labelled point to
// the bend and on along the text line, and the rectangle(s) the text will take. It lives for one drag only and is
// never added to a drawing.
//   draw mode 1  a rectangle on each side of the text line (the mode it starts in)
//   draw mode 2  one rectangle on the reading side of the text line
#include "db/entity.h"
#include "ge/point3d.h"

class AcDbDimDrag : public AcDbEntity {
 public:
  // Points in world coordinates.
  AcDbDimDrag(AcGePoint3d start, AcGePoint3d base, AcGePoint3d direction, double height, double gap, double width);
  void SetDrawMode(int mode) { drawMode = mode; }
  void SetDirectionPoint(AcGePoint3d point) { directionPoint = point; }

 protected:
  bool subWorldDraw(AcGiWorldDraw* wd) override;

 private:
  // The closed outline of the text rectangle on the side of the text line that `turn` (±90°) gives.
  void DrawFrame(AcGiWorldDraw* wd, double turn) const;

  AcGePoint3d startPoint;
  AcGePoint3d basePoint;
  AcGePoint3d directionPoint;
  double textHeight;
  double textGap;
  double textWidth;
  int leaderColorIndex = 1;
  int frameColorIndex = 3;
  int drawMode = 1;
};
