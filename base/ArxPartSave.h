#pragma once
// Cutting the drawing at a closed boundary polyline (lightweight or 2D). Part save makes, in model space, a
// copy of what the boundary encloses: the inside parts of lines, polylines, arcs and circles as new
// entities, block references whole (with their clips) or exploded and cut, every other entity copied whole,
// made in the order the drawing draws their sources; the entities themselves stay as they are. Trimming works the other way on existing lines and arcs: it cuts away what
// lies inside the boundary. Nothing is printed but a block reference across the boundary that cannot be taken
// apart, which a line says (ending a script's run, see korvelReferenceRefused); every operation answers 1 when
// it could do its work.
#include "base/base_export.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"

class KORVEL_BASE_EXPORT ArxPartSave {
  KORVEL_BASE_STATIC_CLASS(ArxPartSave)
  // The copy of everything the boundary selects, cut at the boundary; `ids` is emptied first and receives
  // the new entities. 0 when the boundary's vertices cannot be read, or when a block reference across it
  // cannot be taken apart: the cut stops there, and `ids` holds what it made until then, for the caller
  // to erase.
  static int Arx_InterceptPark(AcDbObjectId boundary, AcArray<AcDbObjectId>& ids);

  // The inside part of a line as a new line (the last one when the line leaves and enters again), or a
  // whole copy of a line that does not meet the boundary. 0 with a null id when nothing was made.
  static int InterceptLine(AcDbObjectId line, AcDbObjectId boundary, AcDbObjectId& id);
  // The inside pieces of a lightweight or 2D polyline as new lightweight polylines, or a whole copy of a
  // polyline that does not meet the boundary.
  static int InterceptPLine(AcDbObjectId polyline, AcDbObjectId boundary, AcArray<AcDbObjectId>& ids);
  // The inside pieces of an arc as two-vertex polylines with a bulge, or a whole copy.
  static int InterceptArc(AcDbObjectId arc, AcDbObjectId boundary, AcArray<AcDbObjectId>& ids);
  // The inside arc of a circle that crosses the boundary twice as one two-vertex polyline, or a whole copy
  // of a circle that does not meet it; nothing for other crossings.
  static int InterceptCircle(AcDbObjectId circle, AcDbObjectId boundary, AcDbObjectId& id);
  // A whole copy of a reference that lies inside, else its exploded entities, cut, on its layer; 0 with
  // nothing made when it cannot be taken apart.
  static int InterceptBlockRef(AcDbObjectId blockRef, AcDbObjectId boundary, AcArray<AcDbObjectId>& ids);
  // A whole copy of an image that the boundary does not cross.
  static int InterceptRasterImage(AcDbObjectId image, AcDbObjectId boundary, AcDbObjectId& id);

  // The bulge of the part of the curve between two of its points, from the sagitta on their chord's
  // perpendicular bisector, with the sign of the curve's bulge; 0 when the bisector misses the curve.
  static int CalPLineBugle(AcGePoint3d first, AcGePoint3d second, AcDbObjectId curve, double curveBulge,
                           double& bulge);
  // The bulge of the arc of the circle from the first point to the second that lies inside the boundary.
  static int CalCircelBugle(AcGePoint3d first, AcGePoint3d second, AcDbObjectId circle, AcDbObjectId boundary,
                            double& bulge);

  // Cuts away the inside parts of the lines and arcs among the ids; other entities are left alone.
  static int Arx_TrimEntity(AcDbObjectId boundary, AcArray<AcDbObjectId> ids);
  static int TrimEntityLine(AcDbObjectId boundary, AcDbObjectId line);
  static int TrimEntityArc(AcDbObjectId boundary, AcDbObjectId arc);
};
