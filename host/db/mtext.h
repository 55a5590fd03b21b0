#pragma once
// AcDbMText: paragraph text. Its lines are those acdbMTextLines gives
// (paragraphs broken at the text's width; formatting codes are not drawn),
// each aligned as the attachment point says, one under the other at a pitch
// of 5/3 of the text height times the line spacing factor. Extents follow
// the text metric.
#include <string>

#include "db/entity.h"

class AcDbMText : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbMText);
  AcDbMText();
  ACDB_DXF_FIELDS(AcDbMText)

  enum AttachmentPoint { kTopLeft = 1, kTopCenter, kTopRight, kMiddleLeft, kMiddleCenter, kMiddleRight,
                         kBottomLeft, kBottomCenter, kBottomRight };
  // The attachment point a file's number names: 1 to 9, any other top left.
  static AttachmentPoint attachmentNumbered(Adesk::Int64 number) {
    return number >= kTopLeft && number <= kBottomRight ? static_cast<AttachmentPoint>(number) : kTopLeft;
  }

  AcGePoint3d location() const { return location_; }
  Acad::ErrorStatus setLocation(const AcGePoint3d& p);
  AcGeVector3d normal() const { return normal_; }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  AcGeVector3d direction() const { return direction_; }
  Acad::ErrorStatus setDirection(const AcGeVector3d& d);
  // The angle of the direction about the normal from the world's X axis as
  // it lies in the text's plane (from the X axis of the normal's OCS where
  // the world's stands along the normal).
  double rotation() const;
  Acad::ErrorStatus setRotation(double radians);
  double width() const { return width_; }
  Acad::ErrorStatus setWidth(double width);
  double textHeight() const { return height_; }
  Acad::ErrorStatus setTextHeight(double height);
  AttachmentPoint attachment() const { return attachment_; }
  Acad::ErrorStatus setAttachment(AttachmentPoint a);
  double lineSpacingFactor() const { return spacing_; }
  Acad::ErrorStatus setLineSpacingFactor(double factor);
  AcDbObjectId textStyle() const { return style_; }
  Acad::ErrorStatus setTextStyle(AcDbObjectId style);
  // The text with its formatting codes; contents() is a new[] copy.
  ACHAR* contents() const;
  const std::wstring& contentsText() const { return contents_; }
  Acad::ErrorStatus setContents(const ACHAR* text);
  // The text as shown: codes removed, one entry per line.
  void plainLines(AcArray<std::wstring>& lines) const;
  // The four corners of the text box, counter-clockwise from the lower left.
  void getBoundingPoints(AcGePoint3dArray& corners) const;

  void subAddedToDatabase() override;

 protected:
  bool subWorldDraw(AcGiWorldDraw* wd) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

 private:
  // Sets the direction from a rotation angle given in degrees, kept as given.
  void turnTo(double degrees);
  // From one line's baseline to the next.
  double linePitch() const;
  // From the top of the first of that many lines to the foot of the last.
  double blockHeight(int lineCount) const;
  // How far above the location the first of that many lines has its top, as
  // the attachment's row places them.
  double firstLineTop(int lineCount) const;
  // The attachment's column: 0 left, 1 centre, 2 right.
  int attachmentColumn() const;

  AcGePoint3d location_;
  AcGeVector3d normal_ = AcGeVector3d::kZAxis;
  AcGeVector3d direction_ = AcGeVector3d::kXAxis;
  std::wstring contents_;
  AcDbObjectId style_;
  double width_ = 0.0;
  double height_ = 2.5;
  double spacing_ = 1.0;
  AttachmentPoint attachment_ = kTopLeft;
  // Kept as the file gives them: the flow direction (1 left to right, 3 top
  // to bottom, 5 by style), the spacing style (1 at least, 2 exactly), the
  // defined height and the background fill (90: 0 none, 1 its colour, 2 the
  // window's, 16 a frame; its colour as an index, a true colour and a name,
  // the box scale and transparency). Not drawn.
  Adesk::Int16 flowDirection_ = 1;
  Adesk::Int16 spacingStyle_ = 1;
  double definedHeight_ = 0.0;
  Adesk::Int32 backgroundFill_ = 0;
  Adesk::Int16 backgroundColor_ = -1;  // -1: none given
  Adesk::Int32 backgroundRgb_ = -1;    // -1: none given
  std::wstring backgroundColorName_;
  double backgroundScale_ = 1.5;
  Adesk::Int32 backgroundTransparency_ = 0;
  // A direction a file gives as a rotation angle (group 50, degrees) instead
  // of a vector is written back so, with the angle as filed, until the
  // direction is changed.
  bool rotationGiven_ = false;
  double rotationDegrees_ = 0.0;
};
