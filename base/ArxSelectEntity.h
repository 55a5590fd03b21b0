#pragma once
// Selection sets turned into arrays of object ids: interactive picks, crossing squares and windows,
// polygons and whole-drawing searches by layer. Erased entities are never returned.
#include "base/base_export.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "rx/resbuf.h"
#include "ui/cstring.h"

class KORVEL_BASE_EXPORT ArxSelectEntity {
  KORVEL_BASE_STATIC_CLASS(ArxSelectEntity)

  // Prints the prompt ("\n选择实体:" when empty), then the editor's own object selection.
  static int Arx_SelectEntity(AcArray<AcDbObjectId>& ids);
  static int Arx_SelectEntity(CString prompt, AcArray<AcDbObjectId>& ids);
  // The same for a command that changes what it selects: what lies on a locked layer is left out, and the
  // editor says how many ("N 个在锁定的图层上。").
  static int Arx_SelectEntityUnlocked(CString prompt, AcArray<AcDbObjectId>& ids);
  // Crossing square of half-width 0.5 around the point.
  static int Arx_SelectEntOfPassPoint(AcGePoint3d point, AcArray<AcDbObjectId>& ids);
  // Crossing windows; the corners may come in any order and their z is ignored.
  static void Arx_SelectEntOfTwoPoint(AcGePoint3d first, AcGePoint3d second, AcArray<AcDbObjectId>& ids);
  static void Arx_SelectEntOfTPtLayer(AcGePoint3d first, AcGePoint3d second, CString layer,
                                      AcArray<AcDbObjectId>& ids);
  static void Arx_SelectEntOfPtXName(AcGePoint3d first, AcGePoint3d second, CString appName,
                                     AcArray<AcDbObjectId>& ids);
  // Crossing polygon; a fence along the same points when the polygon finds nothing.
  static void Arx_SelectEntOfPointArr(AcArray<AcGePoint3d> points, AcArray<AcDbObjectId>& ids);
  static void Arx_SelectEntOfPointWP(AcArray<AcGePoint3d> points, AcArray<AcDbObjectId>& ids);
  static void Arx_SelectEntOfPointArr(AcArray<AcGePoint3d> points, CString mode, AcArray<AcDbObjectId>& ids);
  // The entities of exactly this layer in the whole drawing; wildcard characters in the name are taken
  // literally. 1 when the selection call succeeded.
  static int Arx_GetEntFromLayer(CString layer, AcArray<AcDbObjectId>& ids);
  static int Arx_GetEntFromLayer(AcDbObjectId layer, AcArray<AcDbObjectId>& ids);
  // Entities of one DXF type ("LINE") on exactly this layer.
  static int Arx_GetEntityFromLayer(CString type, CString layer, AcArray<AcDbObjectId>& ids);
  // Links a new point item after `item`, replacing whatever followed it.
  static void AddPointToResbuf(AcGePoint3d point, resbuf* item);
};
