/*
 * Files and edits what an attribute definition adds to its text: the tag, prompt, flags and field
 * length, which the setters change in place and dxfFields both reads and writes.
 */
#include "db/attdef.h"

#include <cwchar>

#include "rx/text_copy.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbAttributeDefinition, AcDbText, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, ATTDEF,
                        AcDb);
ACDB_REGISTER_CLASS(AcDbAttributeDefinition)

AcDbAttributeDefinition::AcDbAttributeDefinition() = default;

AcDbAttributeDefinition::AcDbAttributeDefinition(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag,
                                                 const ACHAR* prompt, AcDbObjectId style)
    : AcDbText(position, text, style), tag_(tag ? tag : L""), prompt_(prompt ? prompt : L"") {}

// Reading and writing run through these same calls, so their order is the order in the file.
Acad::ErrorStatus AcDbAttributeDefinition::dxfFields(AcDbDxfFiler& f) {
  AcDbEntity::dxfFields(f);
  f.subclass(L"AcDbText");
  fileTextFields(f);
  f.subclass(L"AcDbAttributeDefinition");
  beginAttributeFields(f);
  f.text(3, prompt_);
  f.text(2, tag_);
  f.integer(70, flags_);
  f.integer(73, fieldLength_, static_cast<Adesk::UInt16>(0));
  endAttributeFields(f);
  return f.filerStatus();
}

ACHAR* AcDbAttributeDefinition::tag() const { return korvelNewText(tag_); }
ACHAR* AcDbAttributeDefinition::prompt() const { return korvelNewText(prompt_); }

Acad::ErrorStatus AcDbAttributeDefinition::setTag(const ACHAR* tag) {
  // Refused before tag_ is touched, so the old tag stays; only the space itself is looked for:
  // "PART NO" fails, "PART_NO" passes.
  if (!tag || !*tag || std::wcschr(tag, L' ')) return Acad::eInvalidInput;
  tag_ = tag;
  // A definition's writtenText is its tag, so a new tag needs the alignment adjusted.
  return adjustAlignment();
}

Acad::ErrorStatus AcDbAttributeDefinition::setPrompt(const ACHAR* prompt) {
  prompt_ = prompt ? prompt : L"";
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeDefinition::setFieldLength(Adesk::UInt16 length) {
  fieldLength_ = length;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAttributeDefinition::setFlag(Adesk::Int16 bit, bool on) {
  // Other bits stay: flags_ 5 with bit 4 turned off gives 1.
  flags_ = static_cast<Adesk::Int16>(on ? flags_ | bit : flags_ & ~bit);
  return Acad::eOk;
}
