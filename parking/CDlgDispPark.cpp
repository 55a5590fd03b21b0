/*
 * Keeps a list of car rows in a dialog and then places cars along curves picked in the drawing.
 * DispCarOnLine runs the dialog first; OnOK copies the grid into ArchDocData(), and the picking
 * loop reads the setback and offset back from there. The loop finds the curve under the first
 * point, measures the span up to the second and hands both to PlaceOnSide. Inside the dialog the
 * grid text is the working copy, with the header in row 0, so stored entry i is shown in grid row
 * i + 1.
 */
#include "parking/CDlgDispPark.h"

#include <cmath>
#include <cwchar>

#include "base/ArxEntity.h"
#include "base/ArxSelectEntity.h"
#include "base/ArxSystemVar.h"
#include "base/ArxTransClass.h"
#include "buildings/ArchResources.h"
#include "buildings/CDocData.h"
#include "common/CDlgShowSlide.h"
#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "common/install_path.h"
#include "db/curve.h"
#include "db/open.h"
#include "ed/display.h"
#include "ed/frame.h"
#include "ed/prompts.h"
#include "parking/CarsAlongCurve.h"
#include "parking/library_car.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/file.h"
#include "ui/message_box.h"
#include "ui/window_styles.h"
#include "win/files.h"

namespace {

// Column 0 holds the row number and columns 1 to 5 the data, which is why loops that move or read
// a row start at column 1.
constexpr int kColumns = 6;
constexpr int kPathColumn = 1;
constexpr int kAngleColumn = 5;
constexpr UINT kDecimalEditor = 1;
constexpr UINT kDropListEditor = 3;
constexpr const wchar_t* kAngles[] = {L"0", L"30", L"45", L"50", L"60", L"90", L"120", L"135"};

// %G drops trailing zeros and keeps six significant digits, so 2.50 becomes "2.5" and 90 becomes
// "90".
CString Format(double value) {
  CString text;
  text.Format(L"%G", value);
  return text;
}

bool FileExists(const CString& path) { return GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES; }

// The first curve crossing the square of ±0.5 about the point (UCS).
AcDbObjectId CurveAt(const AcGePoint3d& point) {
  AcArray<AcDbObjectId> ids;
  ArxSelectEntity::Arx_SelectEntOfPassPoint(point, ids);
  for (const AcDbObjectId& id : ids) {
    // The typed open fails for an entity that is not a curve, so such an id is passed over. The
    // pointer closes the curve when it leaves scope.
    AcDbObjectPointer<AcDbCurve> curve(id, AcDb::kForRead);
    if (curve) return id;
  }
  return AcDbObjectId();
}

// Places the cars along the curve moved to the row's side, or along the curve itself when it has no offset.
void PlaceOnSide(AcDbObjectId curve, const AcGePoint3d& start, const AcGePoint3d& end, double startDist,
                 double endMargin, double signedOffset) {
  AcDbObjectId along;
  // An offset within 0.0001 of zero counts as none. A value such as -2.5 makes an offset curve,
  // with its sign choosing the side.
  if (std::fabs(signedOffset) > 1e-4) {
    AcDbVoidPtrArray offsets;
    {
      AcDbObjectPointer<AcDbCurve> source(curve, AcDb::kForRead);
      if (source) source->getOffsetCurves(signedOffset, offsets);
    }
    // getOffsetCurves hands over new entities that belong to the caller, and one curve can give
    // several. The first one added to model space is kept and closed, since the database then owns
    // it. The others, and one that could not be added, are deleted here or they would leak.
    for (int i = 0; i < offsets.length(); ++i) {
      auto* entity = static_cast<AcDbEntity*>(offsets[i]);
      if (along.isNull() && ArxEntity::Arx_addToModelSpace(entity, along) == Acad::eOk) {
        entity->close();
        continue;
      }
      delete entity;
    }
  }
  // Without a usable offset curve the cars follow the picked curve itself.
  PlaceCarsAlongCurve(along.isNull() ? curve : along, start, end, startDist, endMargin);
  // The offset curve is just a guide for the placing, so it is erased once the cars stand.
  if (!along.isNull()) ArxEntity::Arx_EraseEntity(along);
}

}  // namespace

CDlgDispPark::CDlgDispPark(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  // Filled before there are rows, because SetRowTypes hands these choices to the grid for each row
  // it sets up.
  for (const wchar_t* angle : kAngles) m_angleChoices.Add(angle);
  MapCommand(IDC_ADD_CAR, &CDlgDispPark::OnAddCar);
  MapCommand(IDC_MOVE_UP, &CDlgDispPark::OnMoveUp);
  MapCommand(IDC_MOVE_DOWN, &CDlgDispPark::OnMoveDown);
  MapCommand(IDC_REMOVE, &CDlgDispPark::OnRemoveRow);
  MapCommand(IDC_CLEAR, &CDlgDispPark::OnClearRows);
  MapMessage(WM_LBUTTONDOWN, &CDlgDispPark::OnLButtonDownMessage);
}

// Builds the layout in memory under the IDD that the constructor gives the base class. The labels
// share the id 0xffff, as no handler here looks them up.
void CDlgDispPark::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"沿线布置车";
  t.cx = 421;
  t.cy = 155;
  t.controls = {
      {0xffff, ControlKind::Static, L"车模:", kChild, 7, 9, 24, 10},
      {IDC_CAR, ControlKind::Edit, L"", kEdit, 33, 7, 230, 13},
      {IDC_ADD_CAR, ControlKind::PushButton, L"...", kButton, 266, 7, 20, 13},
      {IDC_GRID, ControlKind::Grid, L"", kChild | WS_BORDER | WS_TABSTOP, 7, 24, 279, 100},
      {IDC_MOVE_UP, ControlKind::PushButton, L"上移", kButton, 7, 130, 40, 14},
      {IDC_MOVE_DOWN, ControlKind::PushButton, L"下移", kButton, 53, 130, 40, 14},
      {IDC_REMOVE, ControlKind::PushButton, L"移去", kButton, 99, 130, 40, 14},
      {IDC_CLEAR, ControlKind::PushButton, L"清空", kButton, 145, 130, 40, 14},
      {0xffff, ControlKind::Static, L"当前车预览", kChild, 296, 9, 118, 10},
      {IDC_PREVIEW, ControlKind::Picture, L"", kChild | WS_BORDER, 296, 24, 118, 62},
      {0xffff, ControlKind::Static, L"偏移距离:", kChild, 296, 94, 40, 10},
      {IDC_ROW_OFFSET, ControlKind::Edit, L"", kEdit, 340, 92, 74, 13},
      {0xffff, ControlKind::Static, L"叉口回退:", kChild, 296, 112, 40, 10},
      {IDC_FORK_BACKOFF, ControlKind::Edit, L"", kEdit, 340, 110, 74, 13},
      {IDOK, ControlKind::PushButton, L"确定", kButton | BS_DEFPUSHBUTTON, 296, 130, 56, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, 358, 130, 56, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgDispPark::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRID, m_grid);
  DDX_Control(pDX, IDC_CAR, m_editCar);
  DDX_Control(pDX, IDC_ROW_OFFSET, m_editRowOffset);
  DDX_Control(pDX, IDC_FORK_BACKOFF, m_editForkBackoff);
  DDX_Control(pDX, IDC_PREVIEW, m_preview);
}

LRESULT CDlgDispPark::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgDispPark::OnInitDialog() {
  // The base call runs DoDataExchange, which ties the members to their windows, so the controls
  // cannot be used before it.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  GetInstallPath(m_strInstallPath);
  int scale = 0;
  // Sets m_nUnitFlag, which the conversion below reads.
  GetDrawingScale(scale, m_nUnitFlag);
  const CDocData& data = ArchDocData();
  // With the unit flag set, a value under 100 is multiplied by 1000: 2.5 shows as 2500. OnOK saves
  // the figure as shown, and the limit of 100 keeps that 2500 from being scaled again next time.
  const auto shown = [&](double value) { return m_nUnitFlag && value < 100 ? value * 1000 : value; };
  m_editForkBackoff.SetValue(shown(data.m_dCarLineSetback));
  m_editRowOffset.SetValue(shown(data.m_dCarLineOffset));
  FillCarGrid();
  CenterWindow();
  return TRUE;
}

void CDlgDispPark::SetRowTypes(int row, bool decimal) {
  if (decimal)
    for (int col = 2; col <= 4; ++col) m_grid.SetCellEditType(row, col, kDecimalEditor);
  m_grid.SetCellEditType(row, kAngleColumn, kDropListEditor);
  m_grid.SetCellOptions(row, kAngleColumn, m_angleChoices);
  m_grid.SetRowHeight(row, 18);
}

void CDlgDispPark::FillCarGrid() {
  const CDocData& data = ArchDocData();
  const int rows = static_cast<int>(data.m_carLineNames.GetSize());
  m_grid.DeleteAllItems();
  m_grid.SetRowCount(rows + 1);
  m_grid.SetColumnCount(kColumns);
  m_grid.SetFixedRowCount(1);
  m_grid.SetFixedColumnCount(1);
  const wchar_t* headers[kColumns] = {L"序号", L"车模名", L"车位长", L"车位宽", L"车位间隔", L"车位角度"};
  const int widths[kColumns] = {50, 100, 50, 50, 50, 50};
  for (int col = 0; col < kColumns; ++col) {
    m_grid.SetItemText(0, col, headers[col]);
    m_grid.SetColumnWidth(col, widths[col]);
  }
  m_grid.SetRowHeight(0, 20);
  // The name list decides how many rows there are. Where a number list is shorter, the given text
  // fills the gap: with three names and two lengths, the third row shows 2.5.
  const auto text = [](const AcArray<double>& list, int i, const wchar_t* missing) {
    return i < list.length() ? Format(list[i]) : CString(missing);
  };
  for (int i = 0; i < rows; ++i) {
    const int row = i + 1;
    // Has to come before the cell texts, or setting the angle options would replace the saved
    // angle.
    SetRowTypes(row, false);
    m_grid.SetItemTextFmt(row, 0, L"%d", row);
    m_grid.SetItemText(row, kPathColumn, data.m_carLineNames[i]);
    m_grid.SetItemText(row, 2, text(data.m_carLineLengths, i, L"2.5"));
    m_grid.SetItemText(row, 3, text(data.m_carLineWidths, i, L"1.5"));
    m_grid.SetItemText(row, 4, text(data.m_carLineGaps, i, L"0"));
    m_grid.SetItemText(row, kAngleColumn, text(data.m_carLineAngles, i, L"0"));
  }
  // Entry 0 is read below, so an empty list must stop here.
  if (rows == 0) return;
  m_grid.SetFocusCell(1, 1);
  m_editCar.SetWindowText(data.m_carLineNames[0]);
  ShowCarPreview(data.m_carLineNames[0]);
}

void CDlgDispPark::ShowCarPreview(CString dwgPath) {
  // Replace is case-sensitive, so the path is put in upper case first: "a.dwg" becomes "A.DWG" and
  // then "A.SLD".
  dwgPath.MakeUpper();
  dwgPath.Replace(L".DWG", L".SLD");
  // The slide is set again only if it differs from the one on show.
  if (dwgPath.CompareNoCase(m_preview.GetDwgFile()) != 0) m_preview.SetDwgFile(dwgPath);
}

BOOL CDlgDispPark::PreTranslateMessage(MSG* message) {
  if (message->message == WM_LBUTTONDOWN) {
    const CCellID focus = m_grid.GetFocusCell();
    // The header row, or a focus outside the rows, leaves the path and preview as they are.
    if (focus.row > 0 && focus.row < m_grid.GetRowCount()) {
      const CString path = m_grid.GetItemText(focus.row, kPathColumn);
      m_editCar.SetWindowText(path);
      ShowCarPreview(path);
    }
  }
  return CAcUiDialog::PreTranslateMessage(message);
}

void CDlgDispPark::OnAddCar() {
  CString initial;
  m_editCar.GetWindowText(initial);
  initial.Trim();
  const int slash = korvelLastFolderSeparator(initial);
  // Turns the path in the edit box into the slide name the picker starts on: "X\car1.dwg" gives
  // "car1.sld". Text without a folder separator is passed on unchanged.
  if (slash >= 0) {
    initial = initial.Mid(slash + 1);
    if (initial.GetLength() > 4) initial = initial.Left(initial.GetLength() - 4) + L".sld";
  }
  const CString folder = m_strInstallPath + L"图库\\";
  // The slide names are read on first use and kept for later presses. If the database is absent,
  // does not open or yields no slides, the method ends without a picker and the next press tries
  // again.
  if (m_carSldFiles.IsEmpty()) {
    acedSetStatusBarProgressMeter(L"请稍候...", 0, 100);
    const CString database = m_strInstallPath + L"Database\\平面.mdb";
    CStringArray names, dwgFiles;
    if (FileExists(database) && m_db.OpenMdb(database)) {
      m_db.GetBlocksByType(L"DwgSld", L"平面车", names, dwgFiles, m_carSldFiles);
      m_db.CloseConnection();
    }
    acedRestoreStatusBar();
    if (m_carSldFiles.IsEmpty()) return;
  }
  CDlgShowSlide picker(this);
  picker.m_names.Copy(m_carSldFiles);
  picker.m_strFolder = folder;
  picker.m_strInitName = initial;
  picker.m_strCaption = L"选择车";
  picker.m_strLabel = L"当前车名:";
  {
    ArchResourceScope resources;
    if (picker.DoModal() != IDOK) return;
  }
  // Swaps the last four characters for ".dwg"; max keeps the length from going negative on a
  // shorter name.
  const CString picked = picker.m_strSelName.Left(std::max(0, picker.m_strSelName.GetLength() - 4)) + L".dwg";
  const CString path = folder + picked;
  m_editCar.SetWindowText(path);
  ShowCarPreview(path);
  // This is a warning and no more: the row is added all the same.
  if (!IsPlainFileName(picked) || !FileExists(path))
    MessageBox(L"对应的Dwg文件不存在(可能是图库不全的缘故)!", L"沿线布置车", MB_OK);
  // The old row count is the index of the new row; with the header alone it is 1.
  const int row = m_grid.GetRowCount();
  m_grid.SetRowCount(row + 1);
  // The drop list's options come first: setting them shows their first entry.
  SetRowTypes(row, true);
  m_grid.SetItemTextFmt(row, 0, L"%d", row);
  m_grid.SetItemText(row, kPathColumn, path);
  const wchar_t* firstRow[] = {L"2.5", L"1.5", L"0", L"0"};
  // A new row repeats the sizes and angle of the row above. Row 1 has just the header above it, so
  // it takes fixed values.
  for (int col = 2; col <= kAngleColumn; ++col)
    m_grid.SetItemText(row, col, row == 1 ? CString(firstRow[col - 2]) : m_grid.GetItemText(row - 1, col));
  m_grid.Invalidate();
}

// Exchanges two rows except for column 0, so the numbering stays in order. The focus goes to b, so
// callers pass the row being moved as a and its target as b.
void CDlgDispPark::SwapRows(int a, int b) {
  for (int col = 1; col < kColumns; ++col) {
    const CString text = m_grid.GetItemText(a, col);
    m_grid.SetItemText(a, col, m_grid.GetItemText(b, col));
    m_grid.SetItemText(b, col, text);
  }
  m_grid.SetFocusCell(b, m_grid.GetFocusCell().col);
  m_grid.Invalidate();
}

void CDlgDispPark::OnMoveUp() {
  const int r = m_grid.GetFocusCell().row;
  // Row 1 cannot go up, because row 0 is the header.
  if (r > 1 && r < m_grid.GetRowCount()) SwapRows(r, r - 1);
}

void CDlgDispPark::OnMoveDown() {
  const int r = m_grid.GetFocusCell().row;
  if (r > 0 && r < m_grid.GetRowCount() - 1) SwapRows(r, r + 1);
}

void CDlgDispPark::OnRemoveRow() {
  const int r = m_grid.GetFocusCell().row;
  const int rows = m_grid.GetRowCount();
  if (r <= 0 || r >= rows) return;
  // Moves the later rows up by one, then drops the last. Removing row 2 of 3 puts the contents of
  // row 3 into row 2, and column 0 needs no renumbering.
  for (int row = r; row + 1 < rows; ++row)
    for (int col = 1; col < kColumns; ++col) m_grid.SetItemText(row, col, m_grid.GetItemText(row + 1, col));
  m_grid.SetRowCount(rows - 1);
  m_grid.Invalidate();
}

// Empties the stored lists at once, not on OK, so Cancel does not bring the rows back. The five
// lists are cleared together because entry i of each belongs to the same car row.
void CDlgDispPark::OnClearRows() {
  CDocData& data = ArchDocData();
  data.m_carLineNames.RemoveAll();
  data.m_carLineLengths.removeAll();
  data.m_carLineWidths.removeAll();
  data.m_carLineGaps.removeAll();
  data.m_carLineAngles.removeAll();
  m_grid.SetRowCount(1);
  m_editCar.SetWindowText(L"");
  m_preview.SetDwgFile(L"");
  m_grid.Invalidate();
}

void CDlgDispPark::OnOK() {
  const int rows = m_grid.GetRowCount();
  // The header counts as a row, so a count of 1 means there are no cars.
  if (rows <= 1) return korvelRefuseOk(m_editCar, L"没有车模");
  // The rows are read whole before any is stored, so a row with an empty cell keeps the saved rows as they
  // were; an empty angle counts as 0.
  CStringArray paths;
  AcArray<double> lengths, widths, gaps, angles;
  for (int row = 1; row < rows; ++row) {
    CString cells[kColumns];
    for (int col = 1; col < kColumns; ++col) {
      cells[col] = m_grid.GetItemText(row, col);
      cells[col].Trim();
      // Returning here skips EndDialog, so the dialog stays open with the focus on the empty cell.
      if (col < kAngleColumn && cells[col].IsEmpty()) {
        m_grid.SetFocusCell(row, col);
        CString why;
        why.Format(L"第%d行的%s为空", row, m_grid.GetItemText(0, col).GetString());
        return korvelRefuseOk(m_grid, why.GetString());
      }
    }
    paths.Add(cells[kPathColumn]);
    // wcstod reads a leading number and ignores what follows it, so "2.5m" is stored as 2.5; text
    // with no leading number gives 0.
    lengths.append(std::wcstod(cells[2].GetString(), nullptr));
    widths.append(std::wcstod(cells[3].GetString(), nullptr));
    gaps.append(std::wcstod(cells[4].GetString(), nullptr));
    angles.append(std::wcstod(cells[kAngleColumn].GetString(), nullptr));
  }
  CDocData& data = ArchDocData();
  data.m_carLineNames.Copy(paths);
  data.m_carLineLengths = lengths;
  data.m_carLineWidths = widths;
  data.m_carLineGaps = gaps;
  data.m_carLineAngles = angles;
  data.m_dCarLineSetback = m_editForkBackoff.GetValue();
  data.m_dCarLineOffset = m_editRowOffset.GetValue();
  EndDialog(IDOK);
}

void DispCarOnLine() {
  ArchResourceScope resources;
  CDlgDispPark dialog(acedGetAcadFrame());
  if (dialog.DoModal() != IDOK) return;
  int osmode = 0;
  // Saved here and put back after the loop. The exits inside the loop use break, not return, so
  // that the restore is reached.
  ArxSystemVar::Arx_getSysVar(L"OSMODE", osmode);
  ArxSystemVar::Arx_setSysVar(L"OSMODE", 515);
  for (;;) {
    ads_point first, second;
    if (acedGetPoint(nullptr, L"\n选择起端:", first) != RTNORM) break;
    const AcDbObjectId curve = CurveAt(AcGePoint3d(first[0], first[1], first[2]));
    // A point with no curve near it just asks for the start again.
    if (curve.isNull()) continue;
    ArxEntity::Arx_FlashHightEnt(curve);
    ArxEntity::Arx_HightAllEnt(curve);
    if (acedGetPoint(first, L"\n选择终端:", second) != RTNORM) {
      // Nothing after the loop removes the highlight, so each exit from here on must do it.
      ArxEntity::Arx_UnHightAllEnt(curve);
      break;
    }
    // acedGetPoint answers in UCS, which CurveAt expects, but the measuring and placing work on
    // the curve in world coordinates.
    const AcGePoint3d start = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(first[0], first[1], first[2]));
    const AcGePoint3d end = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(second[0], second[1], second[2]));
    double startDist = ArchDocData().m_dCarLineSetback, endMargin = ArchDocData().m_dCarLineSetback;
    MeasureCurveSpan(curve, start, end, startDist, endMargin);
    double signedOffset = 0;
    // Gives the stored offset its sign for the chosen side. A refusal ends the command, while rows
    // placed in earlier rounds stay.
    if (!AskRowSide(curve, ArchDocData().m_dCarLineOffset, signedOffset)) {
      ArxEntity::Arx_UnHightAllEnt(curve);
      break;
    }
    PlaceOnSide(curve, start, end, startDist, endMargin, signedOffset);
    ArxEntity::Arx_UnHightAllEnt(curve);
  }
  ArxSystemVar::Arx_setSysVar(L"OSMODE", osmode);
}
