#pragma once
// AcDbMText: paragraph text. Its lines are those acdbMTextFormattedLines
// gives (paragraphs broken at the text's width, or at its columns' width,
// each character in the look its inline codes give it), laid one under the
// other and in its columns as acdbLayMTextLines lays them, each aligned as
// the attachment point says. Its box, its columns' row of boxes, stands at
// its location as the attachment point says. Extents follow the text metric.
// Its background fill is drawn behind it, each column's text box the fill's
// margin larger all round.
#include <string>

#include "db/entity.h"
#include "db/mtext_columns.h"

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
  // As a drawing is read: gives each text that this text's xdata list as
  // holding its later columns, as files before release 2018 give a text in
  // columns (db/mtext_columns.h), the columns' width, at which its paragraphs
  // then break, and appends to `laidAnew` those whose width that changes.
  void layLinkedColumns(AcDbObjectIdArray& laidAnew) const;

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
  // How far above the location the top of a box that high stands, as the
  // attachment's row places it.
  double boxTop(double height) const;
  // The attachment's column: 0 left, 1 centre, 2 right.
  int attachmentColumn() const;
  // Reads or writes the columns of the embedded object that begins at group
  // `embedded` (-1: none) and runs to `end`.
  void columnFields(AcDbDxfFiler& f, int embedded, size_t end);
  // The columns the text is laid in, and the height of each where they do
  // not give their own.
  AcDbMTextColumnSettings columnSettings(double& definedHeight) const;
  // Where its paragraphs break: at its columns' width, or its own (a linked
  // column's, its columns').
  double wrapWidth(const AcDbMTextColumnSettings& columns) const;
  // The text's lines laid in its box, and where the box stands.
  struct Frame;
  Frame frame() const;
  void drawBackground(AcGiWorldDraw* wd, const Frame& frame) const;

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
  // to bottom, 5 by style; not drawn), the spacing style (1 at least, 2
  // exactly), the defined height (the columns' height) and the background
  // fill (90: 0 none, bit 1 in its colour, bit 2 in the window's, 16 a
  // frame, not drawn; its colour as an index, a true colour and a name, the
  // box scale, whose excess over 1 is the fill's margin in text heights, and
  // a transparency, not drawn).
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
  // The columns an embedded object gives (db/mtext_columns.h), written back
  // only where one was read, with its flags and the size of the whole as
  // they were given; a text without one takes its columns from its xdata.
  bool embedded_ = false;
  Adesk::Int16 embeddedFlags_ = 1;
  AcDbMTextColumnSettings columns_;
  double extentsWidth_ = 0.0;
  double extentsHeight_ = 0.0;
  // The width of the columns of which this text holds a later one (0: it
  // holds none): its paragraphs break there, not at its own width, which
  // files give as the whole row's and which is kept as given. Not in drawing
  // files: found again from the text listing it as each is read.
  double linkedColumnWidth_ = 0.0;
};
