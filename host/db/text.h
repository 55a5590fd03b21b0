#pragma once
// AcDbText: a line of text with a style, height, width factor, rotation and
// justification. For any justification but left/baseline the alignment
// point is the reference and the position follows from the text metric
// (db/textmetric.h); extents are the box of the text.
#include <string>

#include "db/entity.h"
#include "db/extrusion.h"

class AcDbProxyGroups;

class AcDbText : public AcDbEntity {
 public:
  ACRX_DECLARE_MEMBERS(AcDbText);
  AcDbText();
  AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style = AcDbObjectId(), double height = 0.0,
           double rotation = 0.0);
  ACDB_DXF_FIELDS(AcDbText)

  AcGePoint3d position() const { return position_; }
  Acad::ErrorStatus setPosition(const AcGePoint3d& p);
  AcGePoint3d alignmentPoint() const { return alignment_; }
  Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& p);
  bool isDefaultAlignment() const { return horz_ == AcDb::kTextLeft && vert_ == AcDb::kTextBase; }
  AcGeVector3d normal() const { return extrusion_.normal(); }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  double thickness() const { return extrusion_.thickness(); }
  Acad::ErrorStatus setThickness(double t);
  double oblique() const { return oblique_; }
  Acad::ErrorStatus setOblique(double radians);
  double rotation() const { return rotation_; }
  Acad::ErrorStatus setRotation(double radians);
  double height() const { return height_; }
  Acad::ErrorStatus setHeight(double height);
  double widthFactor() const { return widthFactor_; }
  Acad::ErrorStatus setWidthFactor(double factor);
  bool isMirroredInX() const { return (generation_ & 2) != 0; }
  Acad::ErrorStatus mirrorInX(bool mirror);
  bool isMirroredInY() const { return (generation_ & 4) != 0; }
  Acad::ErrorStatus mirrorInY(bool mirror);
  AcDb::TextHorzMode horizontalMode() const { return horz_; }
  Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode);
  AcDb::TextVertMode verticalMode() const { return vert_; }
  Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode);
  // A new[] copy (free with acutDelString), and the text itself.
  ACHAR* textString() const;
  const ACHAR* textStringConst() const { return text_.c_str(); }
  Acad::ErrorStatus setTextString(const ACHAR* text);
  AcDbObjectId textStyle() const { return style_; }
  Acad::ErrorStatus setTextStyle(AcDbObjectId style);
  // Recomputes the position from the alignment point (done by every setter).
  Acad::ErrorStatus adjustAlignment(const AcDbDatabase* db = nullptr);
  // The four corners of the text box, counter-clockwise from the lower left.
  void getBoundingPoints(AcGePoint3dArray& corners) const;

  void subAddedToDatabase() override;

 protected:
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  bool subWorldDraw(AcGiWorldDraw* wd) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  // The text's own fields after the AcDbText marker; vertical mode is filed
  // by the caller (group 73 for texts, 74 for attributes).
  void fileTextFields(AcDbDxfFiler& f);
  // What attributes and their definitions file in their own subclass
  // besides tag, prompt and flags: first the version (280), which files of
  // releases before it lack (their only 280 is the lock flag, after the
  // tag); then the vertical mode (74; a value out of range reads as the
  // baseline) and the lock flag. Last comes the part that files of later
  // releases give a multi-line attribute: its type (71), 72, the alignment
  // point again (11) and the embedded text (from group 101 on), kept whole
  // in the attribute's multiLineData(); it follows the attribute when this
  // moves or is transformed, and takes its new text.
  void beginAttributeFields(AcDbDxfFiler& f);
  void endAttributeFields(AcDbDxfFiler& f);
  // Where an attribute keeps its multi-line part; a text has none.
  virtual AcDbProxyGroups* multiLineData() { return nullptr; }
  // What the text shows, drawn and measured: its string, its control codes
  // turned into what they show (db/text_codes.h).
  virtual std::wstring shownText() const;

 private:
  // Text width along the base line (the distance between the two points for aligned and fit texts).
  double boxWidth() const;
  AcGeVector3d xDirection() const;
  AcGeVector3d yDirection() const;

  AcGePoint3d position_;
  AcGePoint3d alignment_;
  AcDbExtrusion extrusion_;
  std::wstring text_;
  AcDbObjectId style_;
  double oblique_ = 0.0;
  double rotation_ = 0.0;
  double height_ = 0.0;
  double widthFactor_ = 1.0;
  Adesk::Int16 generation_ = 0;
  AcDb::TextHorzMode horz_ = AcDb::kTextLeft;
  AcDb::TextVertMode vert_ = AcDb::kTextBase;
  Adesk::Int16 vertField_ = 0;
  Adesk::Int16 lockPosition_ = 0;  // attributes: kept as filed
  bool alignmentFiled_ = false;    // group 11 of a left-aligned text, given by its file
};
