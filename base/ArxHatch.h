#pragma once
// Hatches: solid fills through the host's hatch command, solid and pattern fills built as hatch entities
// from boundary ids, and reading hatches back (pattern name, scale, area, loops rebuilt as entities).
// Every operation resets its hatch id output to the null id and answers 1 on success, 0 otherwise.
#include "base/base_export.h"
#include "db/color.h"
#include "db/objectid.h"
#include "rx/array.h"
#include "ui/cstring.h"

class KORVEL_BASE_EXPORT ArxHatch {
  KORVEL_BASE_STATIC_CLASS(ArxHatch)

  // Solid fills made by the host's "_HATCH" command over the boundary or boundaries, then coloured. The
  // result is the hatch the command made; when it made none, 0 (an older entity is never taken for it).
  static int Arx_HatchEntUseColor2(AcDbObjectId boundary, int colorIndex, AcDbObjectId& hatch);
  static int Arx_HatchEntArrUseColor(AcArray<AcDbObjectId> boundaries, int colorIndex, AcDbObjectId& hatch);
  static int Arx_HatchEntArrUseColor(AcArray<AcDbObjectId> boundaries, AcCmColor color, AcDbObjectId& hatch);

  // A solid hatch entity with the boundary as its external loop.
  static int Arx_HatchEntUseColor(AcDbObjectId boundary, int colorIndex, AcDbObjectId& hatch);
  static int Arx_HatchEntUseColor(AcDbObjectId boundary, AcCmColor color, AcDbObjectId& hatch);

  // A predefined pattern at a scale and an angle (radians), colour 7 unless given: one loop of all the
  // boundaries, or the one boundary as external loop. A pattern too dense for the area prints
  // "\n实体的填充比例不正确!" and makes nothing.
  static int Arx_HatchEntUsePattern(AcArray<AcDbObjectId> boundaries, CString pattern, double scale, double angle,
                                    AcDbObjectId& hatch);
  static int Arx_HatchEntUsePattern(AcDbObjectId boundary, CString pattern, double scale, double angle,
                                    AcDbObjectId& hatch);
  static int Arx_HatchEntUsePattern(AcDbObjectId boundary, CString pattern, int colorIndex, double scale, double angle,
                                    AcDbObjectId& hatch);

  static int Arx_GetHatchPatternName(AcDbObjectId hatch, CString& name);
  // Sets the stored pattern scale; the fill is not evaluated again.
  static int Arx_SetHatchScale(AcDbObjectId hatch, double scale);
  // The filled area: the hatch's own, else loop by loop (islands subtracted), else the areas of its
  // boundary objects.
  static int Arx_CalAreaOfHatch(AcDbObjectId hatch, double& area);
  // Each loop rebuilt as new model-space entities at z = 0, their ids in loop and edge order.
  static int Arx_GetBoundOfHatch(AcDbObjectId hatch, AcArray<AcDbObjectId>& ids);
};
