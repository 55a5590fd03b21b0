#pragma once
// The layer table of the working database: the current layer, new layers, lookups, states and lists.
#include "base/base_export.h"
#include "db/objectid.h"
#include "rx/array.h"
#include "ui/array.h"
#include "ui/cstring.h"

class KORVEL_BASE_EXPORT ArxLayer {
  KORVEL_BASE_STATIC_CLASS(ArxLayer)

  // Makes the layer current, creating it when missing; the id of the layer current before, or the null
  // id when the layer table cannot be opened.
  static AcDbObjectId Arx_setLayer(CString name);
  // The id of the layer, added with default properties (or the colour index) when missing; an existing
  // layer is left as it is. 1 when the layer exists or was added.
  static int Arx_CreateLayer(CString name, AcDbObjectId& id);
  static int Arx_CreateLayer(CString name, int colorIndex, AcDbObjectId& id);
  static int Arx_JudgeExistLayer(CString name);
  static int Arx_FindLayerFromName(CString name, AcDbObjectId& id);
  // The layer's name; "0" and 0 when the id is no layer.
  static int Arx_TranLayerIdToName(AcDbObjectId layer, CString& name);
  // Every layer's name, in table order.
  static void Arx_GetCLayerNameArr(CStringArray& names);
  // The ids of the layers that are not off, in table order.
  static void Arx_GetCLayerIsOn(AcArray<AcDbObjectId>& ids);
  // The setters answer 1 when the layer was found, also when the host refused a state (freezing the
  // current layer); the getters leave their outputs untouched for a missing layer.
  static int Arx_SetLayerState(CString name, bool off, bool frozen, bool locked);
  static int Arx_SetLayerOffState(CString name, bool off);
  static int Arx_GetLayerState(CString name, bool& off, bool& frozen, bool& locked);
  static int Arx_GetLayerOffState(CString name, bool& off);
  // One flag per name: 1 for an existing layer that is off, else 0.
  static void Arx_GetLayerOffState(CStringArray& names, AcArray<int>& flags);
  // Erases the layer record; 0 when it is missing or the host refuses (layer "0", the current layer).
  static int Arx_DelLayerRedcord(CString name);

  // The entities of exactly this layer anywhere in the drawing (wildcard characters taken literally),
  // erased ones left out.
  static void Arx_GetLayerEnt(CString name, AcArray<AcDbObjectId>& ids);
  static void Arx_DelLayerEnt(CString name);
  // Moves the entities of the listed layers onto the target (made current, created when missing) and
  // deletes the listed layers; 1 when an entity was moved.
  static int Arx_UniteLayer(CStringArray& names, CString target);
};
