#pragma once
// Block references whose attributes carry a record: inserted with one attribute per variable attribute
// definition filled from the record, rewritten from a record, and read back into one. Writes go through a
// transaction of the working drawing, so a failure leaves nothing half done.
#include "base/CstrRecord.h"
#include "base/base_export.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/errors.h"

class KORVEL_BASE_EXPORT CAttriBlockOperator {
  KORVEL_BASE_STATIC_CLASS(CAttriBlockOperator)

  // Inserts the block into the owner block table record (as a rule model space) at the world position,
  // scaled (scale, scale, 1) and rotated; its attributes take their texts from the record by tag.
  static Acad::ErrorStatus WriteDataToAttrBlock(AcDbObjectId block, CstrRecord& record, AcDbObjectId owner,
                                                AcGePoint3d position, double scale, double rotation,
                                                AcDbObjectId& reference);
  // The same with the owner given by its name, such as "*Model_Space".
  static Acad::ErrorStatus WriteDataToAttrBlock(AcDbObjectId block, CstrRecord& record, CString ownerName,
                                                AcGePoint3d position, double scale, double rotation,
                                                AcDbObjectId& reference);
  // Every attribute of the reference takes the record's value for its tag ("" when the record lacks it).
  static Acad::ErrorStatus UpdateDataOfAttrBlock(AcDbObjectId reference, CstrRecord& record);
  // The record becomes the reference's attributes, tag by tag in their order.
  static Acad::ErrorStatus ReadDataFromAttrBlock(AcDbObjectId reference, CstrRecord& record);
};
