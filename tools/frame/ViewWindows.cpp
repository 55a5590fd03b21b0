/*
 * Saves the current view under a name, as a view box plus a slide file, and reads the saved names
 * back. The boxes and slide paths are kept in one CAcDbViewData entity in model space. Its handle
 * is stored as text in a named dictionary, because handles survive saving and reopening while
 * object ids do not. FindViewDataEntity follows that entry for both reading and storing, and
 * SaveViewWindow creates the entity when there is none.
 */
#include "tools/frame/ViewWindows.h"

#include <algorithm>
#include <cmath>

#include "base/ArxDistionary.h"
#include "base/ArxEntity.h"
#include "base/ArxRegedit.h"
#include "base/ArxSystemVar.h"
#include "common/SysVarScope.h"
#include "common/install_path.h"
#include "db/entname.h"
#include "db/open.h"
#include "ed/cmdline.h"
#include "ed/docman.h"
#include "ed/printf.h"
#include "ed/prompts.h"
#include "tools/frame/CAcDbViewData.h"
#include "ui/file.h"
#include "win/files.h"
#include "win/module.h"
#include "win/paths.h"

namespace {

constexpr const wchar_t* kDictionary = L"PLOM";
constexpr const wchar_t* kRecord = L"视管理器";

// A new, empty view data in model space with its dictionary entry; null when it could not be added.
AcDbObjectId AddViewData(CAcDbViewData* data) {
  AcDbObjectId id;
  if (ArxEntity::Arx_addToModelSpace(data, id) != Acad::eOk) {
    // An entity that was not added still belongs to this function and is deleted; once added, the
    // database owns it and it may only be closed.
    delete data;
    return AcDbObjectId::kNull;
  }
  // Closed first because SaveViewDataHandle opens the same entity for read, which fails while it
  // is open for write.
  data->close();
  if (!id.isNull()) SaveViewDataHandle(id);
  return id;
}

// The drawing's title without its four-character extension.
CString DrawingTitle() {
  // "Plan.dwg" gives "Plan"; a title of four characters or fewer gives an empty text rather than a
  // negative length.
  const CString title = korvelFileNameOf(acDocManager->curDocument()->docTitle());
  return title.Left(std::max(0, title.GetLength() - 4));
}

}  // namespace

// The name becomes the slide's file name, so separators, a colon and the dot names would point to
// another folder.
bool IsSafeViewName(const CString& name) {
  if (name.IsEmpty() || name == L"." || name == L"..") return false;
  return name.FindOneOf(L"\\/:") < 0;
}

// CreateDirectoryW makes one level at a time, so the prefixes are tried from the shortest on. For
// C:\A\B, "C:" is skipped, then C:\A and C:\A\B are created if absent. Doubled or trailing
// separators are skipped.
int CreateFolderPath(const wchar_t* path) {
  const CString full(path);
  for (int k = 1; k <= full.GetLength(); ++k) {
    const bool end = k == full.GetLength();
    if (!end && !korvelIsFolderSeparator(full[k])) continue;
    const CString folder = full.Left(k);
    if (folder.IsEmpty() || folder.Right(1) == L":" || korvelIsFolderSeparator(folder[k - 1])) continue;
    if (!PathFileExistsW(folder)) CreateDirectoryW(folder, nullptr);
  }
  return 1;
}

int SaveViewDataHandle(AcDbObjectId id) {
  AcDbObjectPointer<AcDbObject> object(id, AcDb::kForRead);
  if (object.openStatus() != Acad::eOk) return 0;
  // Room for the 16 hexadecimal digits of a 64-bit handle and the terminating null.
  ACHAR handle[17] = L"";
  object->handle().getIntoAsciiBuffer(handle);
  resbuf* chain = acutBuildList(1, handle, 0);
  const int stored = ArxDistionary::Arx_AddNamedObjDict(kDictionary, kRecord, chain);
  acutRelRb(chain);
  return stored;
}

// The id is null whenever 0 is returned. The handle text is looked up before the chain is
// released, since the chain owns that text.
int FindViewDataEntity(AcDbObjectId& id) {
  id = AcDbObjectId::kNull;
  resbuf* chain = nullptr;
  if (!ArxDistionary::Arx_ReadNamedObjDict(kDictionary, kRecord, chain) || !chain) return 0;
  ads_name name;
  if (chain->restype == 1 || chain->restype == RTSTR) {
    if (chain->resval.rstring && acdbHandEnt(chain->resval.rstring, name) == RTNORM) acdbGetObjectId(id, name);
  }
  acutRelRb(chain);
  return id.isNull() ? 0 : 1;
}

// VIEWSIZE gives only the height, so the width follows from the screen's proportions: height 100
// on a 1600 × 800 screen gives 200, and around centre (0, 0) the corners are (−100, −50) and (100,
// 50). A screen height of 0 gives width 0.
void GetCurrentViewBox(AcGePoint3d& corner1, AcGePoint3d& corner2) {
  AcGePoint3d centre, screen;
  double height = 0.0;
  ArxSystemVar::Arx_getSysVar(L"VIEWCTR", centre);
  ArxSystemVar::Arx_getSysVar(L"VIEWSIZE", height);
  ArxSystemVar::Arx_getSysVar(L"SCREENSIZE", screen);
  const double width = screen.y != 0.0 ? std::fabs(screen.x * height / screen.y) : 0.0;
  height = std::fabs(height);
  corner1 = AcGePoint3d(centre.x - width / 2, centre.y - height / 2, 0);
  corner2 = AcGePoint3d(centre.x + width / 2, centre.y + height / 2, 0);
}

// When the entity is found but cannot be opened, 0 is returned and no second one is created beside
// it.
int StoreViewWindow(CString name, CString slidePath, AcGePoint3d corner1, AcGePoint3d corner2) {
  AcDbObjectId id;
  if (FindViewDataEntity(id)) {
    AcDbObjectPointer<CAcDbViewData> data(id, AcDb::kForWrite);
    if (data.openStatus() != Acad::eOk) return 0;
    data->setView(name, slidePath, corner1, corner2);
    return 1;
  }
  auto* data = new CAcDbViewData;
  data->setView(name, slidePath, corner1, corner2);
  return AddViewData(data).isNull() ? 0 : 1;
}

void GetSavedViewNames(CStringArray& names, CStringArray& slidePaths) {
  // Both lists are emptied first, so a drawing without view data gives two empty lists instead of
  // old contents.
  names.RemoveAll();
  slidePaths.RemoveAll();
  AcDbObjectId id;
  if (!FindViewDataEntity(id)) return;
  AcDbObjectPointer<CAcDbViewData> data(id, AcDb::kForRead);
  if (data.openStatus() != Acad::eOk) return;
  data->getNames(names);
  data->getSlidePaths(slidePaths);
}

void SaveViewWindow() {
  // The view data is made only when a view is stored, so that a cancelled command leaves the drawing as it was.
  Adesk::UInt32 number = 1;
  AcDbObjectId id;
  if (FindViewDataEntity(id)) {
    AcDbObjectPointer<CAcDbViewData> data(id, AcDb::kForRead);
    if (data.openStatus() == Acad::eOk) data->getNextNumber(number);
  }
  CString defaultName;
  defaultName.Format(L"视窗%u", number);
  CString prompt;
  prompt.Format(L"\n指定视窗名称<%s>:", defaultName.GetString());
  ACHAR typed[256] = L"";
  // Cancelling returns before the counter, the slide or the view data is touched.
  if (acedGetString(0, prompt, typed, 256) == RTCAN) return;
  CString name(typed);
  if (!name.IsEmpty() && name != defaultName && !IsSafeViewName(name)) {
    acutPrintf(L"\n视窗名称不能含有路径字符!");
    return;
  }
  const bool usesDefault = name.IsEmpty() || name == defaultName;
  if (usesDefault) {
    name = defaultName;
    // Only the default name uses up a number: after "视窗3" the next offer is "视窗4". Without view
    // data the id is null and this open fails; the number is then set on the new entity below.
    AcDbObjectPointer<CAcDbViewData> data(id, AcDb::kForWrite);
    if (data.openStatus() == Acad::eOk) data->setNextNumber(number + 1);
  }
  if (!acDocManager->curDocument()) return;
  const CString title = DrawingTitle();
  // The install folder the user named (korvelcad's --install) goes before the
  // one the registry records, as for every other file of the install folder.
  CString install;
  if (korvelInstallFolderNamed()) {
    GetInstallPath(install);
  } else if (!ArxRegedit::Arx_GetValueToReg(kProductRegistryKey, L"installPath", install)) {
    acutPrintf(L"\n命令失败!");
    return;
  }
  // Slides are grouped by drawing title, as Temp\title\name.sld under the install folder.
  const CString folder = korvelFolderWithSeparator(install) + L"Temp\\" + title;
  CreateFolderPath(folder);
  const CString path = folder + L"\\" + name + L".sld";
  // An older slide of that name is removed first, so that MSlide finds no file to replace.
  if (PathFileExistsW(path)) DeleteFileW(path);
  {
    SysVarScope echo(L"CMDECHO", 0);
    acedCommand(RTSTR, L"MSlide", RTSTR, path.GetString(), 0);
  }
  AcGePoint3d corner1, corner2;
  GetCurrentViewBox(corner1, corner2);
  // Created here rather than in StoreViewWindow so that the next number can be set on it.
  // StoreViewWindow then finds it through the dictionary and adds the view to it.
  if (id.isNull()) {
    auto* data = new CAcDbViewData;
    data->setNextNumber(usesDefault ? number + 1 : number);
    AddViewData(data);
  }
  // A view data entity that can no longer be opened (erased) keeps the view: nothing is said.
  StoreViewWindow(name, path, corner1, corner2);
}

void ManViewWindow() {
  CStringArray names, slidePaths;
  GetSavedViewNames(names, slidePaths);
  if (names.IsEmpty()) acutPrintf(L"\n当前图没有保存的视窗状态!");
}
