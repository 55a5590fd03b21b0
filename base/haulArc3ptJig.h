#pragma once
// Drags the end point of an arc through a start point and a second point (world coordinates), and keeps
// the bulge with which a lightweight polyline stores that arc as a segment from the start to the end.
#include "db/objectid.h"
#include "ed/jig.h"
#include "ge/point3d.h"

class AcDbArc;

class haulArc3ptJig : public AcEdJig {
 public:
  haulArc3ptJig(AcGePoint3d start, AcGePoint3d second);
  ~haulArc3ptJig() override;

  // Drags with the prompt "\n指定圆弧的端点:" and appends the arc to the drawing when a point ends the
  // drag; a drag ended otherwise appends nothing and leaves the entity id null.
  void DragEndPoint();
  DragStatus sampler() override;
  Adesk::Boolean update() override;
  AcDbEntity* entity() const override;

  AcGePoint3d GetEndPoint() const { return m_endPoint; }
  double GetBulge() const { return m_bulge; }
  AcDbObjectId GetEntityId() const { return m_entityId; }

 private:
  double m_bulge = 0.0;
  AcGePoint3d m_startPoint;
  AcGePoint3d m_secondPoint;
  AcGePoint3d m_endPoint;
  AcDbObjectId m_entityId;
  AcDbArc* m_arc = nullptr;
};
