// The area labels of the area statistics dialog: "文字设置..." sets the labels' text style, height, colour and
// leader width; "标注" writes one label from the dialog's texts; "全部标注" writes the selected row's label
// interactively and one for every other listed entity at the same offset and direction from a point inside it.
#include <cmath>
#include <cwchar>

#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxLayer.h"
#include "base/ArxText.h"
#include "base/ArxView.h"
#include "common/LeaderLabel.h"
#include "common/text_styles.h"
#include "db/database.h"
#include "db/entity.h"
#include "db/extents.h"
#include "db/open.h"
#include "tools/frame/AreaLabelText.h"
#include "tools/frame/CDlgFillDimSet.h"
#include "tools/frame/CDlgStatArea.h"
#include "tools/frame/CDocData.h"
#include "tools/frame/ToolsResources.h"

namespace {

// OnTextSettings sets up the style under this name and LabelStyle looks it up by the same name, so
// both have to keep using this constant.
constexpr const wchar_t* kLabelStyle = L"面积统计";

CString TrimmedText(const CWnd& box) {
  CString text;
  box.GetWindowText(text);
  text.Trim();
  return text;
}

// The label text height: times 1000 in a millimetre drawing when it is below 100.
double LabelHeight(int unitFlag) {
  // With the flag set, a stored 3.5 gives 3500, while 100 and 250 stay as they are. With the flag
  // clear, the stored height is used unchanged.
  const double height = ToolsData().m_dAreaLabelHeight;
  return unitFlag && height < 100 ? height * 1000 : height;
}

LeaderLabelLook AreaLabelLook(bool raised) {
  const CToolsDataManager& settings = ToolsData();
  LeaderLabelLook look;
  // Leader and text take their colour from the same setting, so one choice in the settings changes
  // both.
  look.leaderColor = AcCmColor::fromIndex(static_cast<Adesk::UInt16>(settings.m_nAreaLabelColor));
  look.leaderWidth = settings.m_nAreaLabelWidth;
  look.textColor = AcCmColor::fromIndex(static_cast<Adesk::UInt16>(settings.m_nAreaLabelColor));
  look.group = L"*AreaDim";
  look.raisedTwo = raised;
  return look;
}

// The id starts out null and is returned that way when the lookup does not set it.
AcDbObjectId LabelStyle() {
  AcDbObjectId style;
  ArxText::Arx_GetTextStyle(kLabelStyle, style);
  return style;
}

double LabelTextWidth(const CString& text, double height, AcDbObjectId style) {
  // The starting value is what the caller gets if GetTextWidth leaves the variable untouched.
  double width = 10;
  GetTextWidth(text, height, style, width);
  return width;
}

// The point that labels an entity, from its grip points or its extents; false when it cannot be opened.
bool EntityLabelPoint(AcDbObjectId id, AcGePoint3d& point) {
  AcDbObjectPointer<AcDbEntity> entity(id, AcDb::kForRead);
  if (entity.openStatus() != Acad::eOk) return false;
  AcGePoint3dArray grips;
  AcDbIntArray snapModes, geometryIds;
  entity->getGripPoints(grips, snapModes, geometryIds);
  AcGePoint3d centre;
  AcDbExtents extents;
  // The extents are asked for only when the entity offers no grip points. Their middle is taken in
  // x and y with z at 0, so extents from (0,0) to (10,4) give (5,2,0).
  if (grips.isEmpty() && entity->getGeomExtents(extents) == Acad::eOk)
    centre = AcGePoint3d((extents.minPoint().x + extents.maxPoint().x) / 2,
                         (extents.minPoint().y + extents.maxPoint().y) / 2, 0);
  point = LabelPointOfGrips(grips, centre);
  return true;
}

}  // namespace

void CDlgStatArea::OnTextSettings() {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  {
    // The scope has to outlive DoModal, so that the dialog is opened under the module's resources;
    // the braces end it before the editor command is completed.
    ToolsResourceScope resources;
    CDlgFillDimSet settings(this);
    if (settings.DoModal() == IDOK) {
      CString font = settings.m_strFontName;
      // An empty font name from the dialog means no new font, so the style's present font is read
      // back and set again.
      if (font.IsEmpty()) ArxText::Arx_GetTextStyleFontName(kLabelStyle, font);
      // The style receives the stored height without the factor of LabelHeight; labels apply that
      // factor when they are written.
      SetupTextStyle(kLabelStyle, font, ToolsData().m_dAreaLabelHeight);
    }
  }
  CompleteEditorCommand();
}

CString CDlgStatArea::ComposeDialogLabel(const CString& area, const CString& length, bool& raised) {
  CString text;
  if (m_textCheck.GetCheck() == BST_CHECKED) m_freeText.GetWindowText(text);
  // A switched-off box is passed on as an empty string, which leaves its part out. The units are
  // passed in either case.
  const CString label = ComposeAreaLabel(text, m_areaCheck.GetCheck() == BST_CHECKED ? area : CString(),
                                         m_lengthCheck.GetCheck() == BST_CHECKED ? length : CString(),
                                         TrimmedText(m_areaUnit), TrimmedText(m_lengthUnit), raised);
  if (label.IsEmpty()) m_freeText.SetFocus();
  return label;
}

// Both early returns give null, which tells the callers that the current layer was not changed and
// needs no restoring.
AcDbObjectId CDlgStatArea::UseLabelLayer() {
  if (m_layerCheck.GetCheck() != BST_CHECKED) return AcDbObjectId::kNull;
  const CString layer = TrimmedText(m_layerName);
  if (layer.IsEmpty()) return AcDbObjectId::kNull;
  return ArxLayer::Arx_setLayer(layer);
}

bool CDlgStatArea::PlaceAreaLabel(const CString& text, bool raised, LeaderPoints& leader) {
  const double height = LabelHeight(m_nUnitFlag);
  AcGePoint3d start, bend;
  // The label layer is made current before the user is asked for a point, so it is already set
  // when the label is written.
  const AcDbObjectId previous = UseLabelLayer();
  bool placed = AskLeaderStart(start, bend);
  if (placed) {
    const AcDbObjectId style = LabelStyle();
    // The text width is measured before the drag starts, because the dragged leader is shaped to
    // fit the text.
    leader = DragLeaderEnd(start, bend, height, height / 6, LabelTextWidth(text, height, style));
    WriteLeaderLabel(leader, text, height, style, AreaLabelLook(raised));
  }
  // Runs after an abandoned placement as well, so that the user's own layer comes back either way.
  if (!previous.isNull()) acdbHostApplicationServices()->workingDatabase()->setClayer(previous);
  return placed;
}

void CDlgStatArea::PlaceRowLabel(const AcGePoint3d& point, const CString& text, bool raised,
                                 const LeaderPoints& first) {
  const double height = LabelHeight(m_nUnitFlag);
  const AcDbObjectId previous = UseLabelLayer();
  const AcDbObjectId style = LabelStyle();
  // The width is measured anew for each text, since rows with longer numbers need more room than
  // the first label.
  WriteLeaderLabel(FollowLeader(point, first, LabelTextWidth(text, height, style)), text, height, style,
                   AreaLabelLook(raised));
  if (!previous.isNull()) acdbHostApplicationServices()->workingDatabase()->setClayer(previous);
}

CDlgStatArea::LabelOutcome CDlgStatArea::LabelFromTexts(bool zoom, LeaderPoints& leader) {
  CString area, length;
  m_areaText.GetWindowText(area);
  m_lengthText.GetWindowText(length);
  bool raised = false;
  const CString label = ComposeDialogLabel(area, length, raised);
  // Returns before BeginEditorCommand, so the dialog is still visible and the caller must not call
  // CompleteEditorCommand. After the other two outcomes the caller has to call it.
  if (label.IsEmpty()) return LabelOutcome::kNoText;
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  const int row = SelectedRow();
  if (row >= 0) {
    if (zoom)
      ArxView::Arx_DispEntToView(m_entityIds[row], 3, 2);
    else
      ArxEntity::Arx_HightAllEnt(m_entityIds[row]);
  }
  const bool placed = PlaceAreaLabel(label, raised, leader);
  if (row >= 0) ArxEntity::Arx_UnHightAllEnt(m_entityIds[row]);
  ArxDraw::Arx_RefreshDisplay();
  return placed ? LabelOutcome::kPlaced : LabelOutcome::kAbandoned;
}

void CDlgStatArea::OnLabel() {
  LeaderPoints leader;
  if (LabelFromTexts(false, leader) != LabelOutcome::kNoText) CompleteEditorCommand();
}

void CDlgStatArea::OnLabelAll() {
  // A single listed entity leaves no other row to follow the first label, so the plain command
  // does the work, without the zoom. An empty list goes on below and can still place one label
  // from the texts.
  if (m_entityIds.length() == 1) return OnLabel();
  LeaderPoints first;
  const LabelOutcome outcome = LabelFromTexts(true, first);
  if (outcome != LabelOutcome::kPlaced) {
    // Only an abandoned placement has an editor command to complete; with no text none was begun.
    if (outcome == LabelOutcome::kAbandoned) CompleteEditorCommand();
    m_freeText.SetFocus();
    return;
  }
  // The selected row got its label interactively and is skipped in the loop. With no valid
  // selection this is -1, and no row is skipped.
  const int selected = SelectedRow();
  const CString format = NumberFormat();
  for (int row = 0; row < m_entityIds.length(); ++row) {
    if (row == selected) continue;
    AcGePoint3d point;
    if (!EntityLabelPoint(m_entityIds[row], point)) continue;
    double area = 0.0, length = 0.0;
    GetEntityAreaLength(m_entityIds[row], area, length);
    CString areaText, lengthText;
    // In a millimetre drawing with two decimals, an area of 2500000 becomes "2.50" and a length of
    // 6400 becomes "6.40".
    areaText.Format(format, TotalArea(area));
    lengthText.Format(format, TotalLength(length));
    // The test reads the formatted text, so a length that rounds to zero counts as none: 0.004 at
    // two decimals gives "0.00" and is dropped. Hatches, whose length is 0, thus get no length in
    // their labels.
    if (std::fabs(std::wcstod(lengthText.GetString(), nullptr)) < 1e-6) lengthText.Empty();
    bool raised = false;
    const CString label = ComposeDialogLabel(areaText, lengthText, raised);
    if (!label.IsEmpty()) PlaceRowLabel(point, label, raised, first);
  }
  ArxDraw::Arx_RefreshDisplay();
  // Closes the editor command that LabelFromTexts began, after the remaining labels have been
  // written.
  CompleteEditorCommand();
}
