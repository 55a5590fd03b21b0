/*
 * Builds a fill label's text from optional parts and draws it on a leader the user drags. The text
 * must be complete before drawing, because its measured width goes into the drag that fixes the
 * leader's end.
 */
#include "schedules/FillDimLabel.h"

#include "base/ArxText.h"
#include "common/LeaderLabel.h"
#include "common/drawing_scale.h"
#include "planting/AsdkDataManager.h"
#include "planting/CDocData.h"

CString ComposeFillDimLabel(const CString& text, const CString& area, const CString& perimeter) {
  CString label;
  const bool t = !text.IsEmpty(), a = !area.IsEmpty(), p = !perimeter.IsEmpty();
  // Without a free text the measures stand bare; with one they follow it in brackets, so "A" with
  // area "12" becomes "A(面积:12)".
  if (!t) {
    if (a && p)
      label.Format(L"面积:%s 周长:%s", area.GetString(), perimeter.GetString());
    else if (a)
      label.Format(L"面积:%s", area.GetString());
    else if (p)
      label.Format(L"周长:%s", perimeter.GetString());
    return label;
  }
  if (a && p)
    label.Format(L"%s(面积:%s 周长:%s)", text.GetString(), area.GetString(), perimeter.GetString());
  else if (a)
    label.Format(L"%s(面积:%s)", text.GetString(), area.GetString());
  else if (p)
    label.Format(L"%s(周长:%s)", text.GetString(), perimeter.GetString());
  else
    label = text;
  return label;
}

void DrawFillDimLabel(CString text) {
  const CDocData& settings = TarvoSoftData();
  const double leaderWidth = settings.fillDimLineWidth;
  double h = settings.fillDimTextWidth;
  int scale = 0, unitFlag = 0;
  GetDrawingScale(scale, unitFlag);
  // With the unit flag set, a stored height below 100 is replaced: 3.5 becomes 1500, while 200
  // stays.
  if (unitFlag && h < 100) h = 1500;
  AcGePoint3d s, b;
  if (!AskLeaderStart(s, b)) return;
  AcDbObjectId style;
  ArxText::Arx_GetTextStyle(L"填充标注", style);
  const double gap = h / 6;
  double width = 10;
  GetTextWidth(text, h, style, width);
  LeaderLabelLook look;
  look.leaderColor = settings.fillDimColor;
  look.leaderWidth = leaderWidth;
  look.textColor = settings.fillDimColor;
  look.group = L"*FillDim";
  WriteLeaderLabel(DragLeaderEnd(s, b, h, gap, width), text, h, style, look);
}
