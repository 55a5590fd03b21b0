/*
 * Collects stall sizes, baseline and fill for a car park in a dialog, then lays out the stalls for
 * a polyline boundary. The dialog starts from ArchDocData(), and Store writes the choices back
 * there and closes with m_nMode 1 to draw a boundary or 2 to pick an existing one. DrawPark
 * follows that mode, gets the boundary and entrance point, and calls LayoutParkingLot with the
 * main aisle width as the one dialog setting passed directly. Patterns and cars share one name
 * box: loading one kind empties the arrays of the other, and later code tells the kind by which
 * array has entries.
 */
#include "parking/CDlgDrawPark.h"

#include <algorithm>

#include "base/ArkFind.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxGroup.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxLayer.h"
#include "base/ArxTransClass.h"
#include "buildings/ArchResources.h"
#include "buildings/CDocData.h"
#include "common/CDlgShowSlide.h"
#include "common/dialog_frame.h"
#include "common/drawing_scale.h"
#include "common/install_path.h"
#include "db/curve.h"
#include "db/database.h"
#include "db/entname.h"
#include "db/open.h"
#include "ed/display.h"
#include "ed/ssget.h"
#include "ed/frame.h"
#include "parking/ParkingLot.h"
#include "parking/library_car.h"
#include "parking/stall_table.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/file.h"
#include "ui/message_box.h"
#include "ui/window_styles.h"
#include "win/files.h"

namespace {

constexpr const wchar_t* kParkLayer = L"停车场";
// The order here is the order in which these kinds head the pattern list.
constexpr const wchar_t* kPatternPrefixes[] = {L"预制砼板", L"砼地砖", L"石料", L"粘土砖"};

// With nothing selected the index is -1, which GetLBText cannot use, so the result is an empty
// string.
CString SelectedText(const CComboBox& box) {
  CString text;
  if (box.GetCurSel() >= 0) box.GetLBText(box.GetCurSel(), text);
  return text;
}

// A value shown in a millimetre drawing: metres below 100 are turned into millimetres.
double Shown(double value, int unitFlag) { return unitFlag && value < 100 ? value * 1000 : value; }

// A folder of that name counts as well, since its attributes can be read too.
bool FileExists(const CString& path) { return GetFileAttributes(path) != INVALID_FILE_ATTRIBUTES; }

// Asks at the prompt until the user picks the polyline or ends; the pick point (UCS) on success.
bool PickEntrance(AcDbObjectId boundary, ads_point pick) {
  ArxEntity::Arx_HightAllEnt(boundary);
  bool picked = false;
  for (;;) {
    ads_name name;
    const int status = acedEntSel(L"\n指定主通道口:", name, pick);
    // Cancelling is the one way to give up. A missed pick or a pick on another entity asks again.
    if (status == RTCAN) break;
    AcDbObjectId id;
    if (status == RTNORM && acdbGetObjectId(id, name) == Acad::eOk && id == boundary) {
      picked = true;
      break;
    }
  }
  // Both ways out of the loop pass here, so the highlight does not stay behind.
  ArxEntity::Arx_UnHightAllEnt(boundary);
  return picked;
}

// Asks until a polyline of any kind is picked; false for anything but a pick.
bool PickBoundary(AcDbObjectId& boundary, ads_point pick) {
  for (;;) {
    ads_name name;
    if (acedEntSel(L"\n选择框线:", name, pick) != RTNORM) return false;
    // The pick point goes back to the caller too, because DrawPark takes this same click as the
    // entrance.
    if (acdbGetObjectId(boundary, name) == Acad::eOk && ArxJudgeClass::Arx_JudgeIsPolyline(boundary)) return true;
  }
}

}  // namespace

CDlgDrawPark::CDlgDrawPark(CWnd* pParent)
    : CExpandingDialog(IDD, pParent, IDC_FRAME, IDC_TOGGLE, L"停车位样式>>", L"停车位样式<<", TRUE) {
  MapCommand(IDC_SELECT, &CDlgDrawPark::OnSelect);
  MapCommand(IDC_PARALLEL, &CDlgDrawPark::OnParallel);
  MapCommand(IDC_PERPENDICULAR, &CDlgDrawPark::OnPerpendicular);
  MapCommand(IDC_FILL_DEFAULT, &CDlgDrawPark::OnFillDefault);
  MapCommand(IDC_FILL_COLOUR, &CDlgDrawPark::OnFillColour);
  MapCommand(IDC_FILL_PATTERN, &CDlgDrawPark::OnFillPattern);
  MapCommand(IDC_FILL_CAR, &CDlgDrawPark::OnFillCar);
  MapCommand(IDC_PREVIEW, &CDlgDrawPark::PickFromThumbnails);
  // A selection made by SetCurSel does not send CBN_SELCHANGE. These handlers therefore run for
  // the user's choices, and code that selects an item must refresh the dependent fields itself.
  MapControl(CBN_SELCHANGE, IDC_VEHICLE_CLASS, &CDlgDrawPark::OnSelChangeVehicleClass);
  MapControl(CBN_SELCHANGE, IDC_STYLE, &CDlgDrawPark::OnSelChangeStyle);
  MapControl(CBN_SELCHANGE, IDC_FILL_NAME, &CDlgDrawPark::OnSelChangeFillName);
  MapMessage(WM_LBUTTONDOWN, &CDlgDrawPark::OnLButtonDownMessage);
}

// WS_GROUP starts a radio group, one at IDC_PARALLEL and one at IDC_FILL_DEFAULT. SS_NOTIFY lets
// the preview picture report clicks, which open the thumbnails. kDropList leaves out CBS_SORT, so
// items keep the order they were added in and a combo index can serve as an array index.
void CDlgDrawPark::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kDropList = kChild | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
  constexpr DWORD kEdit = kChild | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kRadio = kChild | WS_TABSTOP | BS_AUTORADIOBUTTON;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"绘制停车场";
  t.cx = 284;
  t.cy = 235;
  t.controls = {
      {IDC_FRAME, ControlKind::Static, L"", kChild, 0, 0, 284, 162},
      {0xffff, ControlKind::Static, L"设计车型:", kChild, 10, 12, 44, 10},
      {IDC_VEHICLE_CLASS, ControlKind::ComboBox, L"", kDropList, 56, 10, 80, 80,
       {L"小型车类Ⅰ", L"小型车类Ⅱ", L"大型车类Ⅰ", L"大型车类Ⅱ"}},
      {0xffff, ControlKind::Static, L"停车方式:", kChild, 146, 12, 44, 10},
      {IDC_STYLE, ControlKind::ComboBox, L"", kDropList, 192, 10, 82, 100, {L"平行前进停车"}},
      {0xffff, ControlKind::GroupBox, L"停车基线", kChild | BS_GROUPBOX, 10, 30, 264, 26},
      {IDC_PARALLEL, ControlKind::RadioButton, L"平行", kRadio | WS_GROUP, 30, 41, 50, 10},
      {IDC_PERPENDICULAR, ControlKind::RadioButton, L"垂直", kRadio, 150, 41, 50, 10},
      {0xffff, ControlKind::Static, L"停车间距 P:", kChild, 10, 66, 60, 10},
      {IDC_SPACING, ControlKind::Edit, L"", kEdit, 72, 64, 60, 13},
      {0xffff, ControlKind::Static, L"停车带宽 B:", kChild, 146, 66, 60, 10},
      {IDC_BAND_WIDTH, ControlKind::Edit, L"", kEdit, 210, 64, 64, 13},
      {0xffff, ControlKind::Static, L"通道宽度 A:", kChild, 10, 86, 60, 10},
      {IDC_AISLE_WIDTH, ControlKind::Edit, L"", kEdit, 72, 84, 60, 13},
      {0xffff, ControlKind::Static, L"发车通道宽度 D:", kChild, 146, 86, 62, 10},
      {IDC_DEPART_AISLE_WIDTH, ControlKind::Edit, L"", kEdit, 210, 84, 64, 13},
      {0xffff, ControlKind::Static, L"主通道宽度:", kChild, 10, 106, 60, 10},
      {IDC_MAIN_AISLE_WIDTH, ControlKind::Edit, L"", kEdit, 72, 104, 60, 13},
      {IDC_TOGGLE, ControlKind::PushButton, L"停车位样式>>", kButton, 10, 136, 80, 16},
      {IDOK, ControlKind::PushButton, L"绘制", kButton | BS_DEFPUSHBUTTON, 120, 136, 70, 16},
      {IDC_SELECT, ControlKind::PushButton, L"选择", kButton, 204, 136, 70, 16},
      {0xffff, ControlKind::GroupBox, L"停车位样式", kChild | BS_GROUPBOX, 10, 166, 264, 62},
      {IDC_FILL_DEFAULT, ControlKind::RadioButton, L"默认", kRadio | WS_GROUP, 18, 178, 36, 10},
      {IDC_FILL_COLOUR, ControlKind::RadioButton, L"色块", kRadio, 18, 192, 36, 10},
      {IDC_FILL_PATTERN, ControlKind::RadioButton, L"图案", kRadio, 18, 206, 36, 10},
      {IDC_FILL_CAR, ControlKind::RadioButton, L"车模", kRadio, 60, 178, 36, 10},
      {0xffff, ControlKind::Static, L"颜色:", kChild, 60, 194, 24, 10},
      {IDC_COLOUR, ControlKind::ComboBox, L"", kDropList, 86, 192, 70, 100},
      {IDC_FILL_LABEL, ControlKind::Static, L"图案:", kChild, 60, 210, 24, 10},
      {IDC_FILL_NAME, ControlKind::ComboBox, L"", kDropList, 86, 208, 70, 100},
      {IDC_PREVIEW, ControlKind::Picture, L"", kChild | SS_NOTIFY | WS_BORDER, 164, 174, 104, 50},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgDrawPark::DoDataExchange(CDataExchange* pDX) {
  CExpandingDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_VEHICLE_CLASS, m_cmbVehicleClass);
  DDX_Control(pDX, IDC_STYLE, m_cmbStyle);
  DDX_Control(pDX, IDC_FILL_NAME, m_cmbFillName);
  DDX_Control(pDX, IDC_COLOUR, m_cmbColour);
  DDX_Control(pDX, IDC_SPACING, m_editSpacing);
  DDX_Control(pDX, IDC_BAND_WIDTH, m_editBandWidth);
  DDX_Control(pDX, IDC_AISLE_WIDTH, m_editAisleWidth);
  DDX_Control(pDX, IDC_DEPART_AISLE_WIDTH, m_editDepartAisleWidth);
  DDX_Control(pDX, IDC_MAIN_AISLE_WIDTH, m_editMainAisleWidth);
  DDX_Control(pDX, IDC_PREVIEW, m_preview);
}

LRESULT CDlgDrawPark::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

BOOL CDlgDrawPark::OnInitDialog() {
  // Binds the controls through DoDataExchange, so it must come before they are filled.
  CExpandingDialog::OnInitDialog();
  TakeParentIcons(*this);
  int scale = 0;
  GetDrawingScale(scale, m_nUnitFlag);
  const CDocData& data = ArchDocData();
  // The styles depend on the vehicle class, so the list is filled before the saved style is looked
  // up in it.
  FillStyleList(data.m_strParkCarClass);
  m_cmbVehicleClass.SelectString(-1, data.m_strParkCarClass);
  m_cmbStyle.SelectString(-1, data.m_strParkStyle);
  // With the unit flag set, a saved 2.5 shows as 2500, while a saved 2500 stays as it is.
  m_editSpacing.SetValue(Shown(data.m_dParkSpacing, m_nUnitFlag));
  m_editBandWidth.SetValue(Shown(data.m_dParkStripWidth, m_nUnitFlag));
  m_editAisleWidth.SetValue(Shown(data.m_dParkAisleWidth, m_nUnitFlag));
  m_editDepartAisleWidth.SetValue(Shown(data.m_dParkExitAisleWidth, m_nUnitFlag));
  m_editMainAisleWidth.SetValue(m_nUnitFlag ? 4500.0 : m_dMainAisleWidth);
  m_nBaseline = data.m_nParkBaseline;
  // A stored value other than 1 selects the perpendicular baseline.
  CheckDlgButton(IDC_PARALLEL, m_nBaseline == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_PERPENDICULAR, m_nBaseline == 1 ? BST_UNCHECKED : BST_CHECKED);
  int item = m_cmbColour.FindItemByColorIndex(data.m_nParkColorIndex);
  // A saved colour that the list lacks is added, so that there is an item to select.
  if (item < 0) item = m_cmbColour.AddColorToMRU(data.m_nParkColorIndex);
  m_cmbColour.SetCurSel(item);
  const int mode = data.m_nParkFillMode;
  SetFillRadio(mode == 0 ? IDC_FILL_DEFAULT : mode == 1 ? IDC_FILL_COLOUR : mode == 2 ? IDC_FILL_PATTERN : IDC_FILL_CAR);
  // Setting a radio button from code does not run its click handler, so the matching list is
  // loaded here. A mode outside 0 to 2 is treated as 3, the cars.
  ShowFillMode(mode == 0 || mode == 1 || mode == 2 ? mode : 3);
  CenterWindow();
  return TRUE;
}

void CDlgDrawPark::FillStyleList(CString vehicleClass) {
  // This also drops the selection, so callers select a style again afterwards.
  m_cmbStyle.ResetContent();
  const CStringArray styles = ParkingStyles(vehicleClass);
  for (int i = 0; i < styles.GetSize(); ++i) m_cmbStyle.AddString(styles[i]);
}

// Overwrites four size fields with the table's values for this class and style; the main aisle
// width is left alone. If the pair is not found, the fields keep what they hold.
void CDlgDrawPark::ApplyStallTable(CString vehicleClass, CString style) {
  StallDimensions d;
  if (!LookUpStallDimensions(vehicleClass, style, d)) return;
  // Unlike Shown, this scales without a limit: with the unit flag set, a table spacing of 3
  // becomes 3000.
  const double factor = m_nUnitFlag ? 1000.0 : 1.0;
  m_editSpacing.SetValue(d.spacing * factor);
  m_editBandWidth.SetValue(d.bandWidth * factor);
  m_editAisleWidth.SetValue(d.aisleWidth * factor);
  m_editDepartAisleWidth.SetValue(d.departAisleWidth * factor);
}

// The old style may not exist for the new class, so the first one is selected and its sizes
// loaded. Sizes the user had typed are replaced.
void CDlgDrawPark::OnSelChangeVehicleClass() {
  const CString vehicleClass = SelectedText(m_cmbVehicleClass);
  FillStyleList(vehicleClass);
  m_cmbStyle.SetCurSel(0);
  ApplyStallTable(vehicleClass, SelectedText(m_cmbStyle));
}

void CDlgDrawPark::OnSelChangeStyle() { ApplyStallTable(SelectedText(m_cmbVehicleClass), SelectedText(m_cmbStyle)); }

void CDlgDrawPark::OnParallel() {
  if (IsDlgButtonChecked(IDC_PARALLEL)) CheckDlgButton(IDC_PERPENDICULAR, BST_UNCHECKED);
}

void CDlgDrawPark::OnPerpendicular() {
  if (IsDlgButtonChecked(IDC_PERPENDICULAR)) CheckDlgButton(IDC_PARALLEL, BST_UNCHECKED);
}

// Sets the four buttons together, so the one given by id ends up as the single checked button.
void CDlgDrawPark::SetFillRadio(int id) {
  for (const int radio : {IDC_FILL_DEFAULT, IDC_FILL_COLOUR, IDC_FILL_PATTERN, IDC_FILL_CAR})
    CheckDlgButton(radio, radio == id ? BST_CHECKED : BST_UNCHECKED);
}

// Modes 0 and 1 need no list; 2 lists the patterns, 3 the cars.
void CDlgDrawPark::ShowFillMode(int mode) {
  // Modes 0 and 1 disable the name box and preview but do not clear a list already loaded, so
  // Store can still save its selected item.
  const BOOL listed = mode >= 2;
  GetDlgItem(IDC_FILL_NAME)->EnableWindow(listed);
  GetDlgItem(IDC_PREVIEW)->EnableWindow(listed);
  if (mode == 2) {
    LoadPatternList();
    SetDlgItemText(IDC_FILL_LABEL, L"图案:");
  } else if (mode == 3) {
    LoadCarList();
    SetDlgItemText(IDC_FILL_LABEL, L"车模:");
  }
}

// The four fill handlers work alike: they ignore a click that leaves the button unchecked, set the
// group, then load what the mode needs.
void CDlgDrawPark::OnFillDefault() {
  if (!IsDlgButtonChecked(IDC_FILL_DEFAULT)) return;
  SetFillRadio(IDC_FILL_DEFAULT);
  ShowFillMode(0);
}

void CDlgDrawPark::OnFillColour() {
  if (!IsDlgButtonChecked(IDC_FILL_COLOUR)) return;
  SetFillRadio(IDC_FILL_COLOUR);
  ShowFillMode(1);
}

void CDlgDrawPark::OnFillPattern() {
  if (!IsDlgButtonChecked(IDC_FILL_PATTERN)) return;
  SetFillRadio(IDC_FILL_PATTERN);
  ShowFillMode(2);
}

void CDlgDrawPark::OnFillCar() {
  if (!IsDlgButtonChecked(IDC_FILL_CAR)) return;
  SetFillRadio(IDC_FILL_CAR);
  ShowFillMode(3);
}

void CDlgDrawPark::LoadPatternList() {
  CString install;
  GetInstallPath(install);
  m_strFolder = install + L"填充图案\\";
  // The car arrays must be emptied too, because ShowPreview and Store choose between pattern and
  // car by testing which array covers the index.
  m_patternNames.RemoveAll();
  m_carNames.RemoveAll();
  m_carDwgFiles.RemoveAll();
  m_carSldFiles.RemoveAll();
  m_cmbFillName.ResetContent();
  // The paving patterns first, by kind, then every other pattern of the folder.
  CStringArray files;
  for (const wchar_t* prefix : kPatternPrefixes) {
    CStringArray found;
    ArkFind::Arx_FindFile(m_strFolder, prefix, L"*.pat", found);
    files.Append(found);
  }
  CStringArray all;
  ArkFind::Arx_FindFile(m_strFolder, L"*.pat", all);
  // The paving patterns are in files already, so a name found there is skipped and not listed
  // twice.
  for (int i = 0; i < all.GetSize(); ++i)
    if (ArkFind::Arx_FindstrInstrArr(all[i], files) < 0) files.Add(all[i]);
  for (int i = 0; i < files.GetSize(); ++i) {
    CString title = korvelFileNameOf(files[i]);
    title.TrimRight();
    // Strips the four-character extension: "A1.pat" gives "A1". Store saves this bare name, so the
    // lookup below compares like with like.
    title = title.Left(std::max(0, title.GetLength() - 4));
    m_patternNames.Add(title);
    m_cmbFillName.AddString(title);
  }
  if (m_cmbFillName.GetCount() == 0) return;
  // A negative index means the saved item is not in this list, for instance because a car was
  // saved last; max then selects the first entry.
  const int index = std::max(0L, ArkFind::Arx_FindstrInstrArr(ArchDocData().m_strParkFillItem, m_patternNames));
  m_cmbFillName.SetCurSel(index);
  ShowPreview(index);
}

// Loads three parallel arrays: the name is shown in the box, the drawing file is what Store saves,
// and the slide file feeds the preview. Entry i of each belongs to the same car.
void CDlgDrawPark::LoadCarList() {
  m_patternNames.RemoveAll();
  m_carNames.RemoveAll();
  m_carDwgFiles.RemoveAll();
  m_carSldFiles.RemoveAll();
  m_cmbFillName.ResetContent();
  CString install;
  GetInstallPath(install);
  const CString database = install + L"Database\\平面.mdb";
  m_strFolder = install + L"图库\\";
  // The checks run in order, so the query needs an existing file and an open connection. If one
  // fails, the box stays empty and the method ends below.
  if (FileExists(database) && m_db.OpenMdb(database) &&
      m_db.GetBlocksByType(L"DwgSld", L"平面车", m_carNames, m_carDwgFiles, m_carSldFiles))
    for (int i = 0; i < m_carNames.GetSize(); ++i) m_cmbFillName.AddString(m_carNames[i]);
  if (m_cmbFillName.GetCount() == 0) return;
  // Searches the drawing files, not the displayed names, because the saved item of a car is its
  // file name.
  const int index = std::max(0L, ArkFind::Arx_FindstrInstrArr(ArchDocData().m_strParkFillItem, m_carDwgFiles));
  m_cmbFillName.SetCurSel(index);
  ShowPreview(index);
}

// At most one of the two arrays has entries, so the index itself settles the kind. An index past
// both leaves the preview unchanged.
void CDlgDrawPark::ShowPreview(int index) {
  if (index < 0) return;
  if (index < m_patternNames.GetSize())
    m_preview.SetDwgFile(m_strFolder + m_patternNames[index] + L".sld");
  else if (index < m_carSldFiles.GetSize())
    m_preview.SetDwgFile(m_strFolder + m_carSldFiles[index]);
}

void CDlgDrawPark::OnSelChangeFillName() {
  const int index = m_cmbFillName.GetCurSel();
  if (index >= 0 && index < m_cmbFillName.GetCount()) ShowPreview(index);
}

void CDlgDrawPark::PickFromThumbnails() {
  // The radio button decides which array is offered. ShowFillMode has loaded that array, so the
  // two agree.
  const bool patterns = IsDlgButtonChecked(IDC_FILL_PATTERN);
  CStringArray& entries = patterns ? m_patternNames : m_carSldFiles;
  CDlgShowSlide picker(this);
  picker.m_strFolder = m_strFolder;
  const CString current = m_preview.GetDwgFile();
  picker.m_strInitName = korvelFileNameOf(current);
  picker.m_strCaption = patterns ? L"选择车位图案" : L"选择车位车模";
  // Pattern names are kept without an extension and need ".sld" added; the car slide names go in
  // as they are.
  for (int i = 0; i < entries.GetSize(); ++i) picker.m_names.Add(patterns ? entries[i] + L".sld" : entries[i]);
  {
    ArchResourceScope resources;
    if (picker.DoModal() != IDOK) return;
  }
  // The picker answers with the drawing's name in upper case ending ".DWG".
  const CString picked = picker.m_strSelName.Left(std::max(0, picker.m_strSelName.GetLength() - 4));
  // Finds the answer among the entries with extensions removed and case ignored, so "CAR1.DWG"
  // matches "car1.sld". The position found is also the combo index, and since SetCurSel sends no
  // notice, the preview is set by hand.
  for (int i = 0; i < entries.GetSize(); ++i) {
    CString entry = entries[i];
    if (!patterns && entry.GetLength() > 4) entry = entry.Left(entry.GetLength() - 4);
    if (entry.CompareNoCase(picked) != 0) continue;
    m_cmbFillName.SetCurSel(i);
    ShowPreview(i);
    return;
  }
}

// Reads the controls into ArchDocData() and the members, then closes the dialog. The reading must
// come before EndDialog, because DrawPark uses m_nMode and m_dMainAisleWidth after the windows are
// gone.
void CDlgDrawPark::Store(int mode) {
  CDocData& data = ArchDocData();
  m_dMainAisleWidth = m_editMainAisleWidth.GetValue();
  data.m_strParkCarClass = SelectedText(m_cmbVehicleClass);
  data.m_strParkStyle = SelectedText(m_cmbStyle);
  data.m_dParkSpacing = m_editSpacing.GetValue();
  data.m_dParkStripWidth = m_editBandWidth.GetValue();
  data.m_dParkAisleWidth = m_editAisleWidth.GetValue();
  data.m_dParkExitAisleWidth = m_editDepartAisleWidth.GetValue();
  m_nMode = mode;
  // 1 stands for the parallel baseline and 2 for the perpendicular one, as OnInitDialog expects.
  m_nBaseline = IsDlgButtonChecked(IDC_PARALLEL) ? 1 : 2;
  data.m_nParkBaseline = m_nBaseline;
  const int index = m_cmbFillName.GetCurSel();
  // Holds just when the car list is loaded. A missing drawing brings a warning, but the choice is
  // still saved and the dialog still closes.
  if (index >= 0 && index < m_carDwgFiles.GetSize()) {
    data.m_strParkFillItem = m_carDwgFiles[index];
    CString install;
    GetInstallPath(install);
    if (!IsPlainFileName(data.m_strParkFillItem) || !FileExists(install + L"图库\\" + data.m_strParkFillItem))
      MessageBox(L"对应的Dwg文件不存在(可能是图库不全的缘故)!", L"绘制停车场", MB_OK);
  }
  if (index >= 0 && index < m_patternNames.GetSize()) data.m_strParkFillItem = m_patternNames[index];
  data.m_nParkColorIndex = m_cmbColour.GetCurrentItemColorIndex();
  // The same numbers as ShowFillMode takes; with none of the first three checked, the car fill is
  // assumed.
  data.m_nParkFillMode = IsDlgButtonChecked(IDC_FILL_DEFAULT)  ? 0
                         : IsDlgButtonChecked(IDC_FILL_COLOUR) ? 1
                         : IsDlgButtonChecked(IDC_FILL_PATTERN) ? 2
                                                                : 3;
  EndDialog(IDOK);
}

void CDlgDrawPark::OnOK() { Store(1); }

void CDlgDrawPark::OnSelect() { Store(2); }

void DrawPark() {
  ArchResourceScope resources;
  CDlgDrawPark dialog(acedGetAcadFrame());
  dialog.DoModal();
  // Store sets 1 or 2, so 0 means the dialog closed without either button.
  if (dialog.m_nMode == 0) return;
  AcDbObjectId boundary;
  ads_point pick = {0, 0, 0};
  if (dialog.m_nMode == 1) {
    // The tests run in order: a boundary must exist before the user is asked to click the entrance
    // on it.
    if (!ArxDraw::Arx_Draw(boundary) || boundary.isNull() || !PickEntrance(boundary, pick)) return;
  } else if (!PickBoundary(boundary, pick)) {
    return;
  }
  const AcGePoint3d picked = ArxTransClass::Arx_UcsToWcsPoint(AcGePoint3d(pick[0], pick[1], pick[2]));
  AcGePoint3d entrance;
  {
    AcDbObjectPointer<AcDbCurve> curve(boundary, AcDb::kForRead);
    if (!curve || curve->getClosestPointTo(picked, entrance) != Acad::eOk) return;
  }
  ArxEntity::Arx_ChangeEntLayer(boundary, kParkLayer);
  // Keeps the previous current layer so it can be put back after the layout. Nothing between here
  // and the restore returns early.
  const AcDbObjectId previousLayer = ArxLayer::Arx_setLayer(kParkLayer);
  acedSetStatusBarProgressMeter(L"请稍候...", 0, 100);
  AcArray<AcDbObjectId> ids;
  LayoutParkingLot(boundary, entrance, dialog.m_dMainAisleWidth, ids);
  acedRestoreStatusBar();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  // A null id means there is no earlier layer to go back to.
  if (db && !previousLayer.isNull()) db->setClayer(previousLayer);
  AcDbObjectId group;
  ArxGroup::Arx_CreateGroup(L"*NoName", group);
  // Gathers what the layout reported in ids into one group, passing over null entries.
  for (const AcDbObjectId& id : ids)
    if (!id.isNull()) ArxGroup::Arx_addEntToGroup(id, group);
}
