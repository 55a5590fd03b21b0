#pragma once
// Entity operations: appending to model space, erasing and copying, common properties, linetypes of the
// drawing, visibility, extents, intersections and draw order. Every operation works on the working drawing
// and opens and closes the objects it needs.
#include "base/base_export.h"
#include "db/color.h"
#include "db/entity.h"
#include "ge/point3d.h"
#include "ge/vector3d.h"
#include "rx/array.h"
#include "ui/array.h"
#include "ui/cstring.h"

class KORVEL_BASE_EXPORT ArxEntity {
  KORVEL_BASE_STATIC_CLASS(ArxEntity)

  // Appends a new entity to "*Model_Space". The entity stays open: the caller closes it whatever the
  // result. eOk when the entity received an id, otherwise the failed open's status or status 93.
  static Acad::ErrorStatus Arx_addToModelSpace(AcDbEntity* entity, AcDbObjectId& id);
  static Acad::ErrorStatus Arx_addToModelSpace(AcDbEntity* entity);
  static int Arx_EraseEntity(AcDbObjectId id);
  // A copy in model space; with an offset, the copy is moved by it.
  static int Arx_CopyEntity(AcDbObjectId source, AcDbObjectId& copy);
  static int Arx_CopyTranslation(AcDbObjectId source, AcGeVector3d offset, AcDbObjectId& copy);

  static int Arx_ChangeEntColor(AcDbObjectId id, int colorIndex);
  static int Arx_ChangeEntColor(AcDbObjectId id, AcCmColor color);
  static int Arx_ChangeEntLineWeight(AcDbObjectId id, int lineWeight);
  // Colour index, linetype name and lineweight; the outputs stay untouched when the entity cannot be opened.
  static int Arx_GetEntPara(AcDbObjectId id, int& colorIndex, CString& linetype, int& lineWeight);
  // Sets all three (a linetype the drawing lacks is left as it was); 1 whenever the entity opened.
  static int Arx_SetEntPara(AcDbObjectId id, int colorIndex, CString linetype, int lineWeight);
  // By name, the layer is made with default properties when it is missing.
  static int Arx_ChangeEntLayer(AcDbObjectId id, CString layerName);
  static int Arx_ChangeEntLayer(AcDbObjectId id, AcDbObjectId layer);
  // 1 whenever the entity opened, whatever the layer setter said.
  static int Arx_SetEntLayer(AcDbObjectId id, AcDbObjectId layer);
  // The name stays untouched when the entity or its layer cannot be opened.
  static int Arx_GetEntLayer(AcDbObjectId id, CString& layerName);
  static int Arx_GetEntLineType(AcDbObjectId id, CString& linetype);
  static int Arx_ChangeEntLinetypeScale(AcDbObjectId id, double scale);
  static int Arx_GetEntLinetypeScale(AcDbObjectId id, double& scale);
  // The target takes the source's layer, colour, linetype, linetype scale, lineweight and visibility.
  static int Arx_SetPropertiesFrom(AcDbObjectId source, AcDbObjectId target);
  static int Arx_GetHandleFromId(AcDbObjectId id, CString& handle);

  static int Arx_JudgeExistLineType(CString name);
  static int Arx_FindLTFromName(CString name, AcDbObjectId& id);
  // Loads a missing linetype from "acad.lin", else "acadiso.lin", then looks it up.
  static int Arx_GetLineType(CString name, AcDbObjectId& id);
  // The entity takes the linetype, loaded first when the drawing lacks it.
  static int Arx_ChangeEntLineType(AcDbObjectId id, CString linetype);
  static void Arx_GetCLTNameArr(CStringArray& names);

  // Highlighting through the editor's redraw (modes 3 and 4); ids without an entity name are passed over.
  static void Arx_HightAllEnt(AcDbObjectId id);
  static void Arx_UnHightAllEnt(AcDbObjectId id);
  static void Arx_HightAllEnt(AcArray<AcDbObjectId> ids);
  static void Arx_UnHightAllEnt(AcArray<AcDbObjectId> ids);
  // Flashes the entities together for about one second, or until the user breaks; never leaves them lit.
  static void Arx_FlashHightEnt(AcDbObjectId id);
  static void Arx_FlashHightEnt(AcArray<AcDbObjectId> ids);
  // A new selection set in `ss` holding the entities in array order; the caller frees it.
  static void Arx_addIdArrToSS(AcArray<AcDbObjectId> ids, ads_name ss);

  static int Arx_setVisibility(AcDbObjectId id, bool visible);
  static int Arx_JudgeEntityIsVisibility(AcDbObjectId id);

  // The extents as (smaller x, smaller y, 0) and (larger x, larger y, 0); untouched on failure.
  static int Arx_GetEntityExtent(AcDbObjectId id, AcGePoint3d& lowerLeft, AcGePoint3d& upperRight);
  static int Arx_JudgeEntityisIntersect(AcDbObjectId first, AcDbObjectId second);
  // Modes: 1 the first extended, 2 the second, 3 both, anything else neither. Whether they meet, and
  // where first, even when the search for all their points is cut short by its bound of work.
  static int Arx_JudgeintersectPtOfent(AcDbObjectId first, AcDbObjectId second, int mode);
  static int Arx_GetintersectPtOfent(AcDbObjectId first, AcDbObjectId second, AcGePoint3d& point, int mode);
  // Every point where they meet: 0, with none, when they do not meet or when the search could not find them
  // all (two block references of more pieces than it may meet; Arx_JudgeintersectPtOfent still tells).
  static int Arx_GetintersectPtOfent(AcDbObjectId first, AcDbObjectId second, AcArray<AcGePoint3d>& points,
                                     int mode);
  // The first entity is the caller's (open or not yet appended); it is neither opened nor closed here.
  static int Arx_GetintersectPtOfent(AcDbEntity* first, AcDbObjectId second, AcArray<AcGePoint3d>& points,
                                     int mode);

  // Draw order within the entity's owner block ("ACAD_SORTENTS" of its extension dictionary).
  static int Arx_MoveEntToBottom(AcDbObjectId id);
  static int Arx_MoveEntToTop(AcDbObjectId id);
  static void Arx_MoveEntToBottom_2(AcArray<AcDbObjectId> ids);
  static void Arx_MoveEntToTop_2(AcArray<AcDbObjectId> ids);
};
