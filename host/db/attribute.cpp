/*
 * Keeps the tagged text of a block reference, fills it from a definition, and makes the plain text
 * that is shown for it. setAttributeFromBlock has a transformed copy of the definition work out
 * the placed geometry, then carries the results over through the text setters. acdbShownText
 * builds a separate text from an attribute or a definition and leaves its source as it was.
 */
#include "db/attribute.h"

#include <cwchar>
#include <memory>

#include "db/attdef.h"
#include "rx/text_copy.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbAttribute, AcDbText, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, ATTRIB, AcDb);
ACDB_REGISTER_CLASS(AcDbAttribute)

AcDbAttribute::AcDbAttribute() = default;

AcDbAttribute::AcDbAttribute(const AcGePoint3d& position, const ACHAR* text, const ACHAR* tag, AcDbObjectId style)
    : AcDbText(position, text, style), tag_(tag ? tag : L"") {}

Acad::ErrorStatus AcDbAttribute::dxfFields(AcDbDxfFiler& f) {
  AcDbEntity::dxfFields(f);
  f.subclass(L"AcDbText");
  fileTextFields(f);
  f.subclass(L"AcDbAttribute");
  beginAttributeFields(f);
  f.text(2, tag_);
  f.integer(70, flags_);
  f.integer(73, fieldLength_, static_cast<Adesk::UInt16>(0));
  endAttributeFields(f);
  return f.filerStatus();
}

ACHAR* AcDbAttribute::tag() const { return korvelNewText(tag_); }

Acad::ErrorStatus AcDbAttribute::setTag(const ACHAR* tag) {
  // The same rule as for a definition's tag, but no alignment follows: this class does not
  // override writtenText to give the tag.
  if (!tag || !*tag || std::wcschr(tag, L' ')) return Acad::eInvalidInput;
  tag_ = tag;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::setFieldLength(Adesk::UInt16 length) {
  fieldLength_ = length;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::setFlag(Adesk::Int16 bit, bool on) {
  // Turning bit 1 on in flags_ 8 gives 9, and turning it off again gives 8.
  flags_ = static_cast<Adesk::Int16>(on ? flags_ | bit : flags_ & ~bit);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAttribute::setAttributeFromBlock(const AcDbAttributeDefinition* definition,
                                                       const AcGeMatrix3d& blockTransform) {
  if (!definition) return Acad::eNullObjectPointer;
  // The transform is applied to a clone, since the definition is shared and must stay in block
  // coordinates. The error returns here come before the first setter, so a failure leaves this
  // attribute unchanged.
  std::unique_ptr<AcDbText> placed(AcDbText::cast(definition->clone()));
  if (!placed) return Acad::eInvalidInput;
  if (const Acad::ErrorStatus es = placed->transformBy(blockTransform); es != Acad::eOk) return es;
  setPropertiesFrom(definition, false);
  setTextStyle(placed->textStyle());
  setHeight(placed->height());
  setWidthFactor(placed->widthFactor());
  setOblique(placed->oblique());
  setNormal(placed->normal());
  setRotation(placed->rotation());
  setHorizontalMode(placed->horizontalMode());
  setVerticalMode(placed->verticalMode());
  setPosition(placed->position());
  // The definition's value, not the tag that its writtenText gives.
  setTextString(definition->textStringConst());
  // Goes in after the modes and the string it justifies; a text of default alignment stands by its
  // position alone.
  if (!placed->isDefaultAlignment()) setAlignmentPoint(placed->alignmentPoint());
  tag_ = definition->tagConst();
  // Rebuilt from the four queries, so a further bit is not carried over: 25 (16 + 8 + 1) becomes
  // 9.
  flags_ = static_cast<Adesk::Int16>((definition->isInvisible() ? 1 : 0) | (definition->isConstant() ? 2 : 0) |
                                     (definition->isVerifiable() ? 4 : 0) | (definition->isPreset() ? 8 : 0));
  fieldLength_ = definition->fieldLength();
  return Acad::eOk;
}

// The caller owns the text returned. Being a plain AcDbText, it has no tag to write, so even a
// definition comes out as its value.
AcDbText* acdbShownText(const AcDbText& attribute) {
  auto* text = new AcDbText(attribute.position(), attribute.textStringConst(), attribute.textStyle(), attribute.height(),
                            attribute.rotation());
  text->setPropertiesFrom(&attribute, false);
  text->setWidthFactor(attribute.widthFactor());
  text->setOblique(attribute.oblique());
  text->setThickness(attribute.thickness());
  text->mirrorInX(attribute.isMirroredInX());
  text->mirrorInY(attribute.isMirroredInY());
  text->setNormal(attribute.normal());
  text->setHorizontalMode(attribute.horizontalMode());
  text->setVerticalMode(attribute.verticalMode());
  if (!attribute.isDefaultAlignment()) text->setAlignmentPoint(attribute.alignmentPoint());
  return text;
}
