/*
 * Looks up single keys in the xdata that entities carry for an application. The mark tests and the
 * text readers differ only in application and key, and both go through ReadKey, while the
 * collectors select by application alone. An entity that a collector returns may therefore still
 * fail the matching mark test.
 */
#include "indices/IndexRecords.h"

#include <cwchar>

#include "db/database.h"
#include "ed/select_by_application.h"
#include "indices/IndexXdName.h"
#include "pellmark/app_xdata.h"

namespace {

// 1 with the key's text when the entity's record of the application holds it.
int ReadKey(AcDbObjectId id, const wchar_t* application, const wchar_t* key, CString& text) {
  ArxDbgAppXdataX record(application, acdbHostApplicationServices()->workingDatabase());
  // This return leaves text untouched, which is why ReadText empties it beforehand.
  if (record.getXdata(id) != Acad::eOk) return 0;
  return record.getString(key, text) ? 1 : 0;
}

int HasKey(AcDbObjectId id, const wchar_t* application, const wchar_t* key) {
  CString text;
  return ReadKey(id, application, key, text);
}

int ReadText(AcDbObjectId id, const wchar_t* application, const wchar_t* key, CString& text) {
  // A caller that ignores the result, as BoundaryArea does, then holds an empty text, which
  // RecordNumber turns into 0.
  text.Empty();
  return ReadKey(id, application, key, text);
}

}  // namespace

// The mark is the key's presence; the text stored under it is not looked at.
int IsPlanRedLine(AcDbObjectId id) { return HasKey(id, TarvoIndex_XdName::RedLine, L"红线"); }
int IsArchEntity(AcDbObjectId id) { return HasKey(id, TarvoIndex_XdName::Arch, L"建筑编号"); }
int IsRoadEntity(AcDbObjectId id) { return HasKey(id, TarvoIndex_XdName::Road, L"道路等级"); }

int ReadArchSort(AcDbObjectId id, CString& text) { return ReadText(id, TarvoIndex_XdName::Arch, L"建筑分类", text); }
int ReadArchJZArea(AcDbObjectId id, CString& text) { return ReadText(id, TarvoIndex_XdName::Arch, L"建筑面积", text); }
int ReadArchZDArea(AcDbObjectId id, CString& text) { return ReadText(id, TarvoIndex_XdName::Arch, L"占地面积", text); }
int ReadPlotArea(AcDbObjectId id, CString& text) { return ReadText(id, TarvoIndex_XdName::Plot, L"地块面积", text); }
int ReadPlotType(AcDbObjectId id, CString& text) { return ReadText(id, TarvoIndex_XdName::Plot, L"地块类别", text); }
int ReadRoadWidth(AcDbObjectId id, CString& text) { return ReadText(id, TarvoIndex_XdName::Road, L"道路总宽度", text); }

void CollectRedLines(AcDbObjectIdArray& ids) { ids = korvelSelectByApplication(TarvoIndex_XdName::RedLine); }
void CollectPlots(AcDbObjectIdArray& ids) { ids = korvelSelectByApplication(TarvoIndex_XdName::Plot); }
void CollectArchs(AcDbObjectIdArray& ids) { ids = korvelSelectByApplication(TarvoIndex_XdName::Arch); }

// Parsing stops at the first character that does not fit, so "12.5平方米" gives 12.5. A text without
// a number cannot be told from "0", and the decimal sign follows the C locale in force.
double RecordNumber(const CString& text) { return std::wcstod(text.str().c_str(), nullptr); }
