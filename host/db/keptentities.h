#pragma once
// 3D solids and multilines: the host keeps their drawing-file data as it was
// read (or as a module built it) and writes it back unchanged; they take part
// in type tests, properties, erase and copy, and a multiline draws itself
// from that data. Regions (db/region.h) do the same
// for regions read from other programs' files.
#include "db/proxy.h"
#include "db/region.h"

class AcDb3dSolid : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDb3dSolid);
  AcDb3dSolid() = default;
  ACDB_DXF_FIELDS(AcDb3dSolid)

 private:
  AcDbProxyGroups data_;
};

class AcDbMline : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbMline);
  AcDbMline() = default;
  ACDB_DXF_FIELDS(AcDbMline)

 protected:
  // Its elements, fill, joints and caps, as its style draws them (db/mline_drawing.h).
  bool subWorldDraw(AcGiWorldDraw* wd) override;
  // The box of what it draws.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;

 private:
  AcDbProxyGroups data_;
};
