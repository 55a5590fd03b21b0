#pragma once
// AcDbAttribute: a tagged text owned by a block reference.
#include "db/proxy.h"
#include "db/text.h"

class AcDbAttributeDefinition;

class AcDbAttribute : public AcDbText {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAttribute);
  AcDbAttribute();
  AcDbAttribute(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag, AcDbObjectId style = AcDbObjectId());
  ACDB_DXF_FIELDS(AcDbAttribute)

  const ACHAR* tagConst() const { return tag_.c_str(); }
  ACHAR* tag() const;
  Acad::ErrorStatus setTag(const ACHAR* tag);
  bool isInvisible() const { return (flags_ & 1) != 0; }
  Acad::ErrorStatus setInvisible(bool on) { return setFlag(1, on); }
  bool isConstant() const { return (flags_ & 2) != 0; }
  bool isVerifiable() const { return (flags_ & 4) != 0; }
  bool isPreset() const { return (flags_ & 8) != 0; }
  Adesk::UInt16 fieldLength() const { return fieldLength_; }
  Acad::ErrorStatus setFieldLength(Adesk::UInt16 length);
  // Takes tag, text, flags and text properties from a definition, placed by
  // the block reference's transform.
  Acad::ErrorStatus setAttributeFromBlock(const AcDbAttributeDefinition* definition, const AcGeMatrix3d& blockTransform);

 protected:
  AcDbProxyGroups* multiLineData() override { return &multiLine_; }

 private:
  Acad::ErrorStatus setFlag(Adesk::Int16 bit, bool on);
  std::wstring tag_;
  Adesk::Int16 flags_ = 0;
  Adesk::UInt16 fieldLength_ = 0;
  // A multi-line attribute's part of later releases, kept as read.
  AcDbProxyGroups multiLine_;
};

// What a reference shows for one of its attributes, or for a constant
// definition of its block (AcDbAttributeDefinition::isShownByReferences): a
// plain text of its value where it stands, in its look (its style, height,
// width, slant, thickness, mirroring and justification).
AcDbText* acdbShownText(const AcDbText& attribute);
