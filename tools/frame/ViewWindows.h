#pragma once
// SAVEVIEWWINDOW and MANVIEWWINDOW: the current view saved under a name, as a slide under the install folder's
// Temp\<drawing title> and as an entry of the drawing's CAcDbViewData, which the named-object dictionary's
// "PLOM"/"视管理器" record finds by its handle.
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/array.h"

void SaveViewWindow();
void ManViewWindow();

// The saved names and slide paths; both empty when the drawing has no view data.
void GetSavedViewNames(CStringArray& names, CStringArray& slidePaths);
// Stores the view in the drawing's view data, made when there is none; 1 on success.
int StoreViewWindow(CString name, CString slidePath, AcGePoint3d corner1, AcGePoint3d corner2);
// The lower-left and upper-right corners of the current view's window (UCS, z 0).
void GetCurrentViewBox(AcGePoint3d& corner1, AcGePoint3d& corner2);
// Records the view data's handle in the named-object dictionary; 1 on success.
int SaveViewDataHandle(AcDbObjectId id);
// The view data the named-object dictionary records; 1 when it names an entity of the drawing.
int FindViewDataEntity(AcDbObjectId& id);
// Creates every missing folder along the path ("\" or "/" separated). Always 1.
int CreateFolderPath(const wchar_t* path);
// Whether a typed view name can name a slide file in its folder: not empty, no folder separators, no drive
// colon and not "." or "..".
bool IsSafeViewName(const CString& name);
