#pragma once
// Blocks of the working drawing: definitions made from drawing files or from copies of entities,
// references inserted into model space, block names listed and looked up, references rescaled or pointed
// at another definition, and entities written out to a new drawing file. No operation handles attributes.
#include "base/base_export.h"
#include "db/objectid.h"
#include "ge/point2d.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/array.h"
#include "ui/cstring.h"

class KORVEL_BASE_EXPORT CArxBlock {
  KORVEL_BASE_STATIC_CLASS(CArxBlock)

  // Defines the block `name` from the model space of the drawing file; null when the file cannot be read
  // or the name cannot be defined. No reference is made.
  static AcDbObjectId Arx_wblockInster(CString path, CString name);

  // A reference in model space with scale factors (s, s, s), or (xScale, yScale, 1); rotation in radians.
  static AcDbObjectId Arx_addblockspace(AcDbObjectId block, AcGePoint3d position, double scale, double rotation);
  static AcDbObjectId Arx_addblockspace(AcDbObjectId block, AcGePoint3d position, double xScale, double yScale,
                                        double rotation);

  // A reference to the named block, defined from the file only when the drawing lacks the name.
  static AcDbObjectId Arx_InsertBlock(CString path, CString name, AcGePoint3d position, double scale,
                                      double rotation);
  static AcDbObjectId Arx_InsertBlock(CString path, CString name, AcGePoint2d position, double scale,
                                      double rotation);
  static AcDbObjectId Arx_InsertBlock(CString path, CString name, AcGePoint3d position, double xScale,
                                      double yScale, double rotation);

  // Every block name but model and paper space, as stored; 1 when at least one record was read.
  static int Arx_getAllBlockName(CStringArray& names);
  // Every block name in upper case, leaving out any that contains MODEL_SPACE or PAPER_SPACE.
  static void Arx_GetCBlockNameArr(CStringArray& names);
  static int Arx_getBlockFromName(CString name, AcDbObjectId& block);

  static int Arx_GetBlockInsertPoint(AcDbObjectId reference, AcGePoint3d& position);
  static int Arx_getBlockName(AcDbObjectId reference, CString& name);
  // Sets the reference's scale factors to s along each axis, each with its old sign, so that a mirrored
  // reference stays mirrored (ScaleKeepingMirrors); its position stays.
  static int Arx_ModifyBlockRefPoint(AcDbObjectId reference, double scale);
  static int Arx_ReplaceBlockID(AcDbObjectId reference, AcDbObjectId block);

  // Writes the entities to a new drawing file whose base point is `basePoint`; they stay in this drawing.
  static int Arx_WBlock(CString path, AcGePoint3d basePoint, AcArray<AcDbObjectId> ids);

  // A new definition holding copies of the entities at their own coordinates, drawn in the order the drawing
  // draws them; null when the name is taken.
  static AcDbObjectId Arx_MakeBlock(CString name, AcArray<AcDbObjectId> ids);
  static AcDbObjectId Arx_MakeBlock(CString name, AcGePoint3d origin, AcArray<AcDbObjectId> ids);
};
