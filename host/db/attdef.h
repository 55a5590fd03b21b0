#pragma once
// AcDbAttributeDefinition: a tagged text in a block definition from which
// block references take their attributes. Drawn where it stands (in model
// space), it shows its tag, not its default value.
#include "db/proxy.h"
#include "db/text.h"

class AcDbAttributeDefinition : public AcDbText {
 public:
  ACRX_DECLARE_MEMBERS(AcDbAttributeDefinition);
  AcDbAttributeDefinition();
  AcDbAttributeDefinition(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag, const ACHAR* prompt,
                          AcDbObjectId style = AcDbObjectId());
  ACDB_DXF_FIELDS(AcDbAttributeDefinition)

  const ACHAR* tagConst() const { return tag_.c_str(); }
  ACHAR* tag() const;
  Acad::ErrorStatus setTag(const ACHAR* tag);
  const ACHAR* promptConst() const { return prompt_.c_str(); }
  ACHAR* prompt() const;
  Acad::ErrorStatus setPrompt(const ACHAR* prompt);
  bool isInvisible() const { return (flags_ & 1) != 0; }
  Acad::ErrorStatus setInvisible(bool on) { return setFlag(1, on); }
  bool isConstant() const { return (flags_ & 2) != 0; }
  Acad::ErrorStatus setConstant(bool on) { return setFlag(2, on); }
  bool isVerifiable() const { return (flags_ & 4) != 0; }
  Acad::ErrorStatus setVerifiable(bool on) { return setFlag(4, on); }
  bool isPreset() const { return (flags_ & 8) != 0; }
  Acad::ErrorStatus setPreset(bool on) { return setFlag(8, on); }
  Adesk::UInt16 fieldLength() const { return fieldLength_; }
  Acad::ErrorStatus setFieldLength(Adesk::UInt16 length);

 protected:
  AcDbProxyGroups* multiLineData() override { return &multiLine_; }
  const std::wstring& writtenText() const override { return tag_; }

 private:
  Acad::ErrorStatus setFlag(Adesk::Int16 bit, bool on);
  std::wstring tag_;
  std::wstring prompt_;
  Adesk::Int16 flags_ = 0;
  Adesk::UInt16 fieldLength_ = 0;
  // A multi-line attribute's part of later releases, kept as read.
  AcDbProxyGroups multiLine_;
};
