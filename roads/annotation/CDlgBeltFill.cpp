/*
 * Lets the user pick belts, choose fills and hatch them. OnInitDialog loads the stored settings,
 * OnSelectBelts collects the belts in m_belts, and OnPreview and OnOK both go through MakeFills,
 * the first erasing the result again. MakeFills writes the dialog's values to RoadDocData before
 * it calls HatchBelts, because HatchBelts reads colour, scale and angle from there and not from
 * the controls. An empty m_belts keeps preview and fill disabled.
 */
#include "roads/annotation/CDlgBeltFill.h"

#include <cmath>

#include "base/ArkFind.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "base/ArxHatch.h"
#include "base/ArxSelectEntity.h"
#include "common/dialog_frame.h"
#include "common/install_path.h"
#include "ed/frame.h"
#include "ed/prompts.h"
#include "roads/annotation/BeltRecord.h"
#include "roads/model/CDocData.h"
#include "roads/model/RoadCommandLine.h"
#include "roads/model/RoadResources.h"
#include "ui/ddx.h"
#include "ui/dialog_template.h"
#include "ui/file.h"
#include "ui/messages.h"
#include "ui/window_styles.h"

namespace {

// A colour the list does not hold yet is added to it first, so that any stored index can be shown
// as the current item.
void ShowColourIndex(CAcUiColorComboBox& combo, int index) {
  int item = combo.FindItemByColorIndex(index);
  if (item < 0) item = combo.AddColorToMRU(index);
  combo.SetCurSel(item);
}

// 12.34 shows as 12.3, and MakeFills later reads the shown text, not the stored number.
CString OneDecimal(double value) {
  CString text;
  text.Format(L"%0.1f", value);
  return text;
}

}  // namespace

CDlgBeltFill::CDlgBeltFill(CWnd* pParent) : CAcUiDialog(IDD, pParent) {
  SetTemplateModule(RoadResources());
  MapCommand(IDC_SELECT, &CDlgBeltFill::OnSelectBelts);
  MapCommand(IDC_PREVIEW, &CDlgBeltFill::OnPreview);
  MapCommand(IDC_PATTERN_FILL, &CDlgBeltFill::OnPatternFillCheck);
  MapCommand(IDC_SOLID_FILL, &CDlgBeltFill::OnSolidFillCheck);
  MapMessage(WM_LBUTTONDOWN, &CDlgBeltFill::OnLButtonDownMessage);
}

void CDlgBeltFill::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  constexpr DWORD kButton = kChild | WS_TABSTOP;
  constexpr DWORD kList = kChild | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
  constexpr DWORD kEdit = kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"分隔带填充";
  t.cx = 200;
  t.cy = 170;
  // Labels and group boxes carry the id 0xffff because no code addresses them; every other id must
  // match the enum and the maps. The last number of a drop-down list is its height when opened,
  // not that of the closed field.
  t.controls = {
      {0xffff, ControlKind::GroupBox, L"", kChild, 7, 4, 186, 30},
      {IDC_SOLID_FILL, ControlKind::CheckBox, L"色块填充", kButton | BS_AUTOCHECKBOX, 14, 15, 50, 12},
      {0xffff, ControlKind::Static, L"色块颜色", kChild, 70, 17, 34, 10},
      {IDC_SOLID_COLOUR, ControlKind::ComboBox, L"", kList, 106, 14, 80, 100},
      {0xffff, ControlKind::GroupBox, L"", kChild, 7, 38, 186, 100},
      {IDC_PATTERN_FILL, ControlKind::CheckBox, L"图案填充", kButton | BS_AUTOCHECKBOX, 14, 48, 50, 12},
      {0xffff, ControlKind::Static, L"填充图案", kChild, 14, 68, 40, 10},
      {IDC_PATTERN, ControlKind::ComboBox, L"", kList, 70, 66, 116, 120},
      {0xffff, ControlKind::Static, L"填充颜色", kChild, 14, 86, 40, 10},
      {IDC_PATTERN_COLOUR, ControlKind::ComboBox, L"", kList, 70, 84, 116, 100},
      {0xffff, ControlKind::Static, L"填充比例", kChild, 14, 104, 40, 10},
      {IDC_SCALE, ControlKind::Edit, L"", kEdit, 70, 102, 116, 13},
      {0xffff, ControlKind::Static, L"填充角度", kChild, 14, 121, 40, 10},
      {IDC_ANGLE, ControlKind::Edit, L"", kEdit, 70, 119, 116, 13},
      {IDC_SELECT, ControlKind::PushButton, L"选择", kButton, 7, 148, 40, 14},
      {IDC_PREVIEW, ControlKind::PushButton, L"预览", kButton, 55, 148, 40, 14},
      {IDOK, ControlKind::PushButton, L"填充", kButton | BS_DEFPUSHBUTTON, 103, 148, 40, 14},
      {IDCANCEL, ControlKind::PushButton, L"取消", kButton, 151, 148, 40, 14},
  };
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgBeltFill::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SOLID_FILL, m_chkSolid);
  DDX_Control(pDX, IDC_PATTERN_FILL, m_chkPattern);
  DDX_Control(pDX, IDC_SOLID_COLOUR, m_comboSolidColour);
  DDX_Control(pDX, IDC_PATTERN_COLOUR, m_comboPatternColour);
  DDX_Control(pDX, IDC_PATTERN, m_comboPattern);
  DDX_Control(pDX, IDC_SCALE, m_editScale);
  DDX_Control(pDX, IDC_ANGLE, m_editAngle);
}

BOOL CDlgBeltFill::OnInitDialog() {
  // The base call comes first: through it DoDataExchange attaches the m_ controls that the lines
  // below use.
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  GetInstallPath(m_strPatternFolder);
  m_strPatternFolder += L"填充图案\\";
  const CDocData& settings = RoadDocData();
  m_chkSolid.SetCheck(settings.m_bBeltSolidFill == 1 ? BST_CHECKED : BST_UNCHECKED);
  // Called by hand, because setting a check mark from code sends no click message.
  OnSolidFillCheck();
  CStringArray files;
  ListPatternFiles(files);
  for (int i = 0; i < files.GetSize(); ++i) {
    CString name = korvelFileNameOf(files[i]);
    // Trailing blanks go first, so that the four characters cut next are exactly ".pat".
    name.TrimRight();
    name = name.Left(name.GetLength() - 4);
    m_patterns.Add(name);
    // The list has no sorting style, so the user sees the patterns in the order ListPatternFiles
    // built.
    m_comboPattern.AddString(name);
  }
  // The list opens on its first pattern whenever it is longer than the remembered position.
  if (m_patterns.GetSize() > settings.m_nBeltPatternIndex) m_comboPattern.SetCurSel(0);
  ShowColourIndex(m_comboSolidColour, settings.m_nBeltSolidColor);
  ShowColourIndex(m_comboPatternColour, settings.m_nBeltPatternColor);
  m_editScale.SetWindowText(OneDecimal(settings.m_dBeltFillScale));
  m_editAngle.SetWindowText(OneDecimal(settings.m_dBeltFillAngle));
  m_chkPattern.SetCheck(settings.m_bBeltPatternFill == 1 ? BST_CHECKED : BST_UNCHECKED);
  OnPatternFillCheck();
  EnableFillButtons();
  CenterWindow();
  return TRUE;
}

// Searches twice: once per preferred material, then for all patterns. With A.pat, 石料1.pat and
// B.pat found in that order, the result is A.pat, B.pat, 石料1.pat.
void CDlgBeltFill::ListPatternFiles(CStringArray& files) {
  files.RemoveAll();
  CStringArray preferred;
  for (const wchar_t* material : {L"预制砼板", L"砼地砖", L"石料", L"粘土砖"}) {
    CStringArray names;
    ArkFind::Arx_FindFile(m_strPatternFolder, material, L"*.pat", names);
    preferred.Append(names);
  }
  CStringArray all;
  ArkFind::Arx_FindFile(m_strPatternFolder, L"*.pat", all);
  // Files already among the preferred ones are skipped here, or the append after the loop would
  // list them twice.
  for (int i = 0; i < all.GetSize(); ++i)
    if (ArkFind::Arx_FindstrInstrArr(all[i], preferred) < 0) files.Add(all[i]);
  files.Append(preferred);
}

LRESULT CDlgBeltFill::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void CDlgBeltFill::OnPatternFillCheck() {
  const BOOL on = m_chkPattern.GetCheck() == BST_CHECKED;
  m_comboPattern.EnableWindow(on);
  m_comboPatternColour.EnableWindow(on);
  m_editScale.EnableWindow(on);
  m_editAngle.EnableWindow(on);
}

void CDlgBeltFill::OnSolidFillCheck() { m_comboSolidColour.EnableWindow(m_chkSolid.GetCheck() == BST_CHECKED); }

void CDlgBeltFill::EnableFillButtons() {
  const BOOL any = !m_belts.isEmpty();
  if (CWnd* preview = GetDlgItem(IDC_PREVIEW)) preview->EnableWindow(any);
  if (CWnd* fill = GetDlgItem(IDOK)) fill->EnableWindow(any);
}

void CDlgBeltFill::OnSelectBelts() {
  // The drawing needs the input focus and a clear view while the user picks; CompleteEditorCommand
  // gives control back to the dialog.
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  // A new pick replaces the old one, so picking nothing leaves no belts and disables both fill
  // buttons.
  m_belts.removeAll();
  AcArray<AcDbObjectId> picked;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择分隔带:", picked);
  for (const AcDbObjectId& id : picked)
    if (IsSeparatorBelt(id)) m_belts.append(id);
  CompleteEditorCommand(TRUE);
  EnableFillButtons();
}

// Stores the values of the ticked kinds only; an unticked kind keeps its stored colour and pattern
// values. Three belts with both kinds ticked give six ids, the pattern hatches first.
AcDbObjectIdArray CDlgBeltFill::MakeFills() {
  CDocData& settings = RoadDocData();
  AcDbObjectIdArray made, hatches;
  if (m_chkPattern.GetCheck() == BST_CHECKED) {
    settings.m_nBeltPatternIndex = m_comboPattern.GetCurSel();
    settings.m_nBeltPatternColor = m_comboPatternColour.GetCurrentItemColorIndex();
    // The sign is dropped: a typed -45 is stored and used as 45.
    settings.m_dBeltFillScale = std::fabs(m_editScale.GetValue());
    settings.m_dBeltFillAngle = std::fabs(m_editAngle.GetValue());
    CString pattern;
    m_comboPattern.GetWindowText(pattern);
    HatchBelts(pattern, m_belts, hatches);
    // Collected at once, since the next HatchBelts call empties the array.
    made.append(hatches);
  }
  if (m_chkSolid.GetCheck() == BST_CHECKED) {
    settings.m_nBeltSolidColor = m_comboSolidColour.GetCurrentItemColorIndex();
    HatchBelts(L"SOLID", m_belts, hatches);
    made.append(hatches);
  }
  return made;
}

void CDlgBeltFill::OnPreview() {
  if (m_belts.isEmpty()) {
    if (CWnd* select = GetDlgItem(IDC_SELECT)) select->SetFocus();
    return;
  }
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  // The settings stored here stay stored, even when the dialog is cancelled after the preview.
  const AcDbObjectIdArray preview = MakeFills();
  {
    SysVarOverride noSnap(L"OSMODE", 0);
    ads_point any;
    // Neither the point nor the status is used, so Esc too leads on to the erasing below.
    acedGetPoint(nullptr, L"\n按任意键继续...", any);
  }
  for (const AcDbObjectId& id : preview) ArxEntity::Arx_EraseEntity(id);
  ArxDraw::Arx_RefreshDisplay();
  CompleteEditorCommand(TRUE);
}

void CDlgBeltFill::OnOK() {
  if (m_belts.isEmpty()) {
    if (CWnd* select = GetDlgItem(IDC_SELECT)) select->SetFocus();
    return;
  }
  MakeFills();
  EndDialog(IDOK);
}

// The output array is emptied before the belts are read, so the two arrays must not be the same
// object. A solid hatch gets its colour on creation, a pattern hatch afterwards and only when it
// was made.
void HatchBelts(CString pattern, const AcDbObjectIdArray& belts, AcDbObjectIdArray& hatches) {
  hatches.removeAll();
  const CDocData& settings = RoadDocData();
  for (const AcDbObjectId& belt : belts) {
    AcDbObjectId hatch;
    if (pattern.CompareNoCase(L"SOLID") == 0) {
      ArxHatch::Arx_HatchEntUseColor(belt, settings.m_nBeltSolidColor, hatch);
    } else if (ArxHatch::Arx_HatchEntUsePattern(belt, pattern, settings.m_dBeltFillScale, settings.m_dBeltFillAngle,
                                                hatch)) {
      ArxEntity::Arx_ChangeEntColor(hatch, settings.m_nBeltPatternColor);
    }
    ArxEntity::Arx_ChangeEntLayer(hatch, kBeltFillLayer);
    hatches.append(hatch);
  }
}

void FillBelts() {
  // Declared before the dialog, so it outlives it: the resources stay in scope until the dialog is
  // destroyed.
  RoadResourceScope resources;
  CDlgBeltFill dialog(acedGetAcadFrame());
  dialog.DoModal();
}
