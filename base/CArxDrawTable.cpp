#include "base/CArxDrawTable.h"

#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLayer.h"
#include "base/ArxPolyline.h"
#include "base/ArxText.h"
#include "base/ArxTransClass.h"
#include "base/ArxUCS.h"
#include "db/database.h"

namespace {

// Makes the table's layer current for one drawing step and puts the previous one back after it. When the
// layer cannot be made current the step draws on the current layer and nothing is put back.
class TableLayer {
 public:
  explicit TableLayer(const CString& name) : previous_(ArxLayer::Arx_setLayer(name)) {}
  TableLayer(const TableLayer&) = delete;
  TableLayer& operator=(const TableLayer&) = delete;
  ~TableLayer() {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (db && !previous_.isNull()) db->setClayer(previous_);
  }

 private:
  AcDbObjectId previous_;
};

// Texts follow the X axis of a named current UCS; an unnamed one leaves them unrotated.
double textRotation() {
  double angle = 0.0;
  return ArxUCS::Arx_getcCoordinateXangle(angle) ? angle : 0.0;
}

AcDbObjectId newGroup(int createGroup, const CString& name) {
  AcDbObjectId group;
  if (createGroup) ArxGroup::Arx_CreateGroup(name, group);
  return group;
}

void appendAll(AcArray<AcDbObjectId>& to, const AcArray<AcDbObjectId>& from) {
  for (int i = 0; i < from.length(); ++i) to.append(from[i]);
}

}  // namespace

CArxDrawTable::CArxDrawTable() = default;
CArxDrawTable::~CArxDrawTable() = default;

void CArxDrawTable::SetLayer(CString layer) { layer_ = layer; }
void CArxDrawTable::SetGroupName(CString name) { groupName_ = name; }
void CArxDrawTable::SetIsCreateGroup(int createGroup) { createGroup_ = createGroup; }
void CArxDrawTable::SetTextStyle(AcDbObjectId style) { textStyle_ = numTextStyle_ = style; }
void CArxDrawTable::SetNumTextStyle(AcDbObjectId style) { numTextStyle_ = style; }
void CArxDrawTable::SetTextHeight(double height) { textHeight_ = height; }
void CArxDrawTable::SetFrameLW(double width) { frameWidth_ = width; }
void CArxDrawTable::SetTableLW(double width) { gridWidth_ = width; }
void CArxDrawTable::SetFrameColor(int colorIndex) { frameColor_ = colorIndex; }
void CArxDrawTable::SetTableColor(int colorIndex) { gridColor_ = colorIndex; }
void CArxDrawTable::SetTextColor(int colorIndex) { textColor_ = colorIndex; }
void CArxDrawTable::SetDrawBasePoint(AcGePoint3d point) { basePoint_ = point; }
void CArxDrawTable::SetCaption(CString caption) { caption_ = caption; }
void CArxDrawTable::SetCaptionTextHeight(double height) { captionHeight_ = height; }
void CArxDrawTable::SetTrailAnnotate(CString note) { note_ = note; }
void CArxDrawTable::SetTrailAnnotateTextHeight(double height) { noteHeight_ = height; }

void CArxDrawTable::SetColWidth(AcArray<double> widths) {
  colWidths_ = widths;
  tableWidth_ = 0.0;
  for (int i = 0; i < colWidths_.length(); ++i) tableWidth_ += colWidths_[i];
}

void CArxDrawTable::SetRowWidth(AcArray<double> heights) {
  rowHeights_ = heights;
  tableHeight_ = 0.0;
  for (int i = 0; i < rowHeights_.length(); ++i) tableHeight_ += rowHeights_[i];
}

void CArxDrawTable::SetTableData(CStringArray& cells) { cells_.Append(cells); }

AcDbObjectId CArxDrawTable::styleFor(const CString& text) const {
  return ArxJudgeClass::Arx_JudgeIsDigitOfText(text) ? numTextStyle_ : textStyle_;
}

AcDbObjectId CArxDrawTable::drawText(const AcGePoint3d& ucsPoint, const CString& text, double height,
                                     int justify) const {
  AcDbObjectId id;
  ArxText::Arx_CreateText(ArxTransClass::Arx_UcsToWcsPoint(ucsPoint), text, height, textRotation(), justify,
                          textColor_, styleFor(text), id);
  return id;
}

AcDbObjectId CArxDrawTable::drawLine(const AcGePoint3d& ucsFrom, const AcGePoint3d& ucsTo, bool frame,
                                     AcDbObjectId group) const {
  AcArray<AcGePoint3d> points;
  points.append(ArxTransClass::Arx_UcsToWcsPoint(ucsFrom));
  points.append(ArxTransClass::Arx_UcsToWcsPoint(ucsTo));
  AcArray<double> bulges;
  bulges.append(0.0);
  bulges.append(0.0);
  AcDbObjectId id = ArxPolyline::Arx_CreatePolyine(points, bulges);
  if (id.isNull()) return id;
  ArxPolyline::Arx_ChangeAllPLWidth(id, frame ? frameWidth_ : gridWidth_);
  ArxEntity::Arx_ChangeEntColor(id, frame ? frameColor_ : gridColor_);
  if (!group.isNull()) ArxGroup::Arx_addEntToGroup(id, group);
  return id;
}

void CArxDrawTable::DrawTable(AcArray<AcDbObjectId>& ids) {
  ids.removeAll();
  AcArray<AcDbObjectId> lines, texts;
  DrawTableCell(lines);
  appendAll(ids, lines);
  DrawTableText(texts);
  appendAll(ids, texts);

  TableLayer layer(layer_);
  const AcGePoint3d base = ArxTransClass::Arx_WcsToUcsPoint(basePoint_);
  if (!caption_.IsEmpty())
    ids.append(drawText({base.x + tableWidth_ * 0.5, base.y + captionHeight_ * 1.5, base.z}, caption_,
                        captionHeight_, 2));
  if (!note_.IsEmpty())
    ids.append(drawText({base.x, base.y - (noteHeight_ * 1.5 + tableHeight_), base.z}, note_, noteHeight_, 1));
}

void CArxDrawTable::DrawTableCell(AcArray<AcDbObjectId>& ids) {
  ids.removeAll();
  TableLayer layer(layer_);
  const AcDbObjectId group = newGroup(createGroup_, groupName_);
  const AcGePoint3d base = ArxTransClass::Arx_WcsToUcsPoint(basePoint_);
  const int columns = colWidths_.length(), rows = rowHeights_.length();
  double x = base.x;
  for (int i = 0; i <= columns; ++i) {
    ids.append(drawLine({x, base.y, base.z}, {x, base.y - tableHeight_, base.z}, i == 0 || i == columns, group));
    if (i < columns) x += colWidths_[i];
  }
  double y = base.y;
  for (int j = 0; j <= rows; ++j) {
    ids.append(drawLine({base.x, y, base.z}, {base.x + tableWidth_, y, base.z}, j == 0 || j == rows, group));
    if (j < rows) y -= rowHeights_[j];
  }
}

void CArxDrawTable::DrawTableText(AcArray<AcDbObjectId>& ids) {
  ids.removeAll();
  TableLayer layer(layer_);
  const AcDbObjectId group = newGroup(createGroup_, groupName_);
  const AcGePoint3d base = ArxTransClass::Arx_WcsToUcsPoint(basePoint_);
  INT_PTR next = 0;
  double top = base.y;
  for (int r = 0; r < rowHeights_.length(); ++r) {
    const double y = top - rowHeights_[r] * 0.5;
    double left = base.x;
    for (int c = 0; c < colWidths_.length(); ++c) {
      const CString cell = next < cells_.GetSize() ? cells_[next] : CString();
      ++next;
      if (!cell.IsEmpty()) {
        const AcDbObjectId id = drawText({left + colWidths_[c] * 0.5, y, base.z}, cell, textHeight_, 2);
        if (!group.isNull() && !id.isNull()) ArxGroup::Arx_addEntToGroup(id, group);
        ids.append(id);
      }
      left += colWidths_[c];
    }
    top -= rowHeights_[r];
  }
}
