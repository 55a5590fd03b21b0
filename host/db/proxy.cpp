#include "db/proxy.h"

#include "db/unmarked_records.h"

ACRX_CONS_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, 0);
ACRX_CONS_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, 0);
ACDB_REGISTER_CLASS(AcDbProxyObject)
ACDB_REGISTER_CLASS(AcDbProxyEntity)

void AcDbProxyGroups::takeUnread(AcDbDxfFiler& f) {
  groups_.clear();
  texts_.clear();
  for (AcDbDxfGroup& g : f.groups()) {
    if (g.consumed) continue;
    g.consumed = true;
    groups_.push_back(g);
    texts_.emplace_back(f.textOf(g));
  }
}

void AcDbProxyGroups::writeTo(AcDbDxfFiler& f) const {
  for (size_t k = 0; k < groups_.size(); ++k) {
    AcDbDxfGroup& g = f.append(groups_[k].code);
    g = groups_[k];
    g.consumed = false;
    f.setText(g, texts_[k]);
  }
}

// The type name travels in the memory copies only; a file has it as the
// object's own type group.
Acad::ErrorStatus AcDbProxyObject::dxfFields(AcDbDxfFiler& f) {
  if (f.filerType() != AcDb::kFileFiler) f.text(1, dxfName_);
  if (f.isWriting())
    groups_.writeTo(f);
  else
    groups_.takeUnread(f);
  return f.filerStatus();
}

Acad::ErrorStatus AcDbProxyEntity::dxfFields(AcDbDxfFiler& f) {
  if (f.filerType() != AcDb::kFileFiler) f.text(1, dxfName_);
  AcDbEntity::dxfFields(f);
  if (f.isReading() && f.filerType() == AcDb::kFileFiler) acdbPlaceSubclassMarkers(dxfName_, f);
  if (f.isWriting())
    groups_.writeTo(f);
  else
    groups_.takeUnread(f);
  return f.filerStatus();
}
