/*
 * Recognises marked entities by a key in their extended data, where a missing record or key counts
 * as unmarked.
 */
#include "roads/model/RoadMarks.h"

#include "db/database.h"
#include "pellmark/app_xdata.h"

namespace {

bool ReadKey(AcDbObjectId id, const ACHAR* application, const ACHAR* key, CString& value) {
  ArxDbgAppXdataX record(application, acdbHostApplicationServices()->workingDatabase());
  return record.getXdata(id) == Acad::eOk && record.getString(key, value);
}

}  // namespace

int IsSeparatorBelt(AcDbObjectId id) {
  CString mark;
  return ReadKey(id, L"道路分隔带", L"分隔带", mark) && mark == L"是" ? 1 : 0;
}

int IsRoadHintFill(AcDbObjectId id) {
  CString grade;
  // The value is not looked at; the key only has to be there.
  return ReadKey(id, L"道路示意填充", L"道路等级", grade) ? 1 : 0;
}
