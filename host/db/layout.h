#pragma once
// AcDbLayout: the layout ("Model", "Layout1") that presents a model or paper
// space block, filed in the layout dictionary (ACAD_LAYOUT).
#include <string>

#include "db/dbobject.h"

class AcDbLayout : public AcDbObject {
 public:
  ACRX_DECLARE_MEMBERS(AcDbLayout);
  AcDbLayout();
  ACDB_DXF_FIELDS(AcDbLayout)

  const std::wstring& layoutName() const { return name_; }
  Acad::ErrorStatus setLayoutName(const ACHAR* name);
  int tabOrder() const { return tabOrder_; }
  void setTabOrder(int order) { tabOrder_ = order; }
  AcDbObjectId getBlockTableRecordId() const { return blockId_; }
  void setBlockTableRecordId(AcDbObjectId id) { blockId_ = id; }

 private:
  std::wstring name_;
  int tabOrder_ = 0;
  AcDbObjectId blockId_;
};
