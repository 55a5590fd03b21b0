#pragma once
// AcDbText: a line of text with a style, height, width factor, rotation and
// justification. For any justification but left/baseline the alignment
// point is the reference and the position follows from the text metric
// (db/textmetric.h); extents are the box of the text. Position and alignment
// point are held in world coordinates; the drawing file holds them in the
// OCS of the text's normal.
#include <memory>
#include <string>

#include "db/entity.h"
#include "db/extrusion.h"

class AcDbProxyGroups;

// Where a text's characters stand, as the text is drawn and boxed: its box
// from its lower left along the text's axes x (its direction) and y (up from
// it about its normal), and whether the characters advance along -x
// (backwards) and stand along -y (upside down), mirrored within the box.
struct AcDbTextPlacement {
  AcGePoint3d lowerLeft;
  AcGeVector3d x;
  AcGeVector3d y;
  double width = 0.0;
  double height = 0.0;
  bool backward = false;
  bool upsideDown = false;

  // Where the baseline of the first character begins, the way the
  // characters advance and the way up through them.
  AcGePoint3d origin() const;
  AcGeVector3d direction() const { return backward ? -x : x; }
  AcGeVector3d up() const { return upsideDown ? -y : y; }
};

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
  // Where the characters stand. A text aligned or fitted lies between its
  // position and its alignment point (aligned: as tall as that width makes
  // it at its width factor; fitted: at its height, as wide as the points are
  // apart); any other justified text is laid by its alignment point, and a
  // left-aligned text by its position. Backwards and upside down it is the
  // mirror image about the point it is laid by (the middle of an aligned or
  // fitted text's baseline).
  AcDbTextPlacement placement() const;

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
  // What the text shows with its control codes (db/text_codes.h): its
  // string.
  virtual const std::wstring& writtenText() const { return text_; }
  // What the text shows, drawn and measured: its written text, its control
  // codes turned into what they show.
  std::wstring shownText() const;

 private:
  // The box as the justification lays it, not mirrored, and the point it is
  // laid by.
  AcDbTextPlacement laidOut(AcGePoint3d& anchor) const;
  // The slant its characters are drawn with: its own oblique angle, or
  // where it has none (0) its style's, as a text whose file gives no angle
  // is drawn in the slant of its style.
  double shownOblique() const;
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
  // Out of the world's plane, the two points as the file gave them in the
  // OCS: written again while they still give the points held, so that a
  // text read and saved is written as it was read, without the rounding of
  // a turn to world coordinates and back.
  struct OcsFiled {
    AcGePoint3d position;
    AcGePoint3d alignment;
  };
  std::unique_ptr<OcsFiled> ocsFiled_;
};
