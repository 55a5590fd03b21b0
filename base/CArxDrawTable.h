#pragma once
// A schedule drawn as plain entities: one two-vertex polyline per column and row line of the grid, one
// single-line text per non-empty cell, a caption above and a note below. The object holds the settings and
// contents; DrawTable draws a complete new table each time it is called and hands back the ids drawn.
#include "base/base_export.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "rx/array.h"
#include "ui/array.h"
#include "ui/cstring.h"

class KORVEL_BASE_EXPORT CArxDrawTable {
 public:
  CArxDrawTable();
  CArxDrawTable(const CArxDrawTable&) = delete;
  CArxDrawTable& operator=(const CArxDrawTable&) = delete;
  virtual ~CArxDrawTable();

  void SetLayer(CString layer);
  void SetGroupName(CString name);
  void SetIsCreateGroup(int createGroup);
  // Sets the style of the number texts too; SetNumTextStyle afterwards makes them differ.
  void SetTextStyle(AcDbObjectId style);
  void SetNumTextStyle(AcDbObjectId style);
  void SetTextHeight(double height);
  void SetFrameLW(double width);
  void SetTableLW(double width);
  void SetFrameColor(int colorIndex);
  void SetTableColor(int colorIndex);
  void SetTextColor(int colorIndex);
  // The top-left corner of the grid, in world coordinates; the grid runs along the UCS axes from it.
  void SetDrawBasePoint(AcGePoint3d point);
  void SetCaption(CString caption);
  void SetCaptionTextHeight(double height);
  void SetTrailAnnotate(CString note);
  void SetTrailAnnotateTextHeight(double height);
  // Column widths left to right, row heights top to bottom.
  void SetColWidth(AcArray<double> widths);
  void SetRowWidth(AcArray<double> heights);
  // Appends cells, row after row; repeated calls accumulate.
  void SetTableData(CStringArray& cells);
  // Column lines left to right, row lines top to bottom, cell texts row by row, then caption and note.
  void DrawTable(AcArray<AcDbObjectId>& ids);

 private:
  void DrawTableCell(AcArray<AcDbObjectId>& ids);
  void DrawTableText(AcArray<AcDbObjectId>& ids);
  AcDbObjectId styleFor(const CString& text) const;
  AcDbObjectId drawText(const AcGePoint3d& ucsPoint, const CString& text, double height, int justify) const;
  AcDbObjectId drawLine(const AcGePoint3d& ucsFrom, const AcGePoint3d& ucsTo, bool frame, AcDbObjectId group) const;

  CString layer_ = L"0";
  CString groupName_ = L"*Table";
  AcDbObjectId textStyle_;
  AcDbObjectId numTextStyle_;
  double textHeight_ = 5.0;
  double frameWidth_ = 0.3;
  double gridWidth_ = 0.0;
  int frameColor_ = 7;
  int gridColor_ = 7;
  int textColor_ = 7;
  AcGePoint3d basePoint_;
  AcArray<double> colWidths_;
  AcArray<double> rowHeights_;
  CStringArray cells_;
  double tableWidth_ = 0.0;
  double tableHeight_ = 0.0;
  CString caption_;
  double captionHeight_ = 10.0;
  CString note_;
  double noteHeight_ = 3.0;
  int createGroup_ = 1;
};
