#pragma once
// Drags the end point of an arc that leaves a start point in a given tangent direction (world
// coordinates), shown as a two-vertex lightweight polyline whose first bulge is the arc's.
#include "db/objectid.h"
#include "ed/jig.h"
#include "ge/point3d.h"

class AcDbPolyline;

class haulArcJig : public AcEdJig {
 public:
  // allowBehind 1: an end point on the tangent line behind the start gives a straight segment; 0: such
  // a point leaves the preview as it was.
  haulArcJig(double tangentAngle, AcGePoint3d start, int allowBehind);
  ~haulArcJig() override;

  // Drags with the prompt "\n圆弧终点:" and appends the polyline to the drawing when a point ends the
  // drag; a drag ended otherwise appends nothing and leaves the entity id null.
  void DragEndPoint();
  DragStatus sampler() override;
  Adesk::Boolean update() override;
  AcDbEntity* entity() const override;

  AcGePoint3d GetEndPoint() const { return m_endPoint; }
  double GetBulge() const { return m_bulge; }
  AcDbObjectId GetEntityId() const { return m_entityId; }

 private:
  AcDbPolyline* m_polyline = nullptr;
  double m_bulge = 0.0;
  double m_tangentAngle;
  AcGePoint3d m_startPoint;
  AcGePoint3d m_endPoint;
  int m_allowBehind;
  AcDbObjectId m_entityId;
};
