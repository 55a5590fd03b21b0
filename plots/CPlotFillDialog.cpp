/*
 * Runs the shared part of the plot fill dialogs over the settings from PlotDocData: opening shows
 * them, a fill or preview writes back the values of the ticked rows, and closing stores the two
 * ticks. The fill workers read the same settings, so RunFills has to store a row's values before
 * it calls RunWorker. OnOK keeps the hatches it gets; OnPreview makes them the same way, waits for
 * the user and erases them. The derived dialog supplies the target and the worker through the
 * virtual methods.
 */
#include "plots/CPlotFillDialog.h"

#include <cmath>

#include "base/ArkFind.h"
#include "base/ArxDraw.h"
#include "base/ArxEntity.h"
#include "common/dialog_frame.h"
#include "common/install_path.h"
#include "ed/prompts.h"
#include "plots/CDocData.h"
#include "plots/plot_command_line.h"
#include "plots/plot_fill_rules.h"
#include "ui/ddx.h"
#include "ui/file.h"

CPlotFillDialog::CPlotFillDialog(UINT templateId, CWnd* pParent) : CAcUiDialog(templateId, pParent) {
  MapCommand(IDC_PREVIEW, &CPlotFillDialog::OnPreview);
  MapCommand(IDC_PATTERN, &CPlotFillDialog::OnPatternBox);
  MapCommand(IDC_BLOCK, &CPlotFillDialog::OnBlockBox);
  MapMessage(WM_LBUTTONDOWN, &CPlotFillDialog::OnLButtonDownMessage);
}

void CPlotFillDialog::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TARGET, m_btnTarget);
  DDX_Control(pDX, IDC_PREVIEW, m_btnPreview);
  DDX_Control(pDX, IDOK, m_btnFill);
  DDX_Control(pDX, IDC_BLOCK, m_chkBlock);
  DDX_Control(pDX, IDC_PATTERN, m_chkPattern);
  DDX_Control(pDX, IDC_PATTERN_NAME, m_cmbPattern);
  DDX_Control(pDX, IDC_PATTERN_COLOUR, m_cmbPatternColour);
  DDX_Control(pDX, IDC_BLOCK_COLOUR, m_cmbBlockColour);
  DDX_Control(pDX, IDC_SCALE, m_editScale);
  DDX_Control(pDX, IDC_ANGLE, m_editAngle);
}

void CPlotFillDialog::ShowColour(CAcUiTrueColorComboBox& combo, const AcCmColor& colour) {
  // SetColor fails for a colour the combo does not list yet; once added to the recently used
  // entries, the second call can select it.
  if (combo.SetColor(colour)) return;
  combo.AddColorToMRU(colour);
  combo.SetColor(colour);
}

BOOL CPlotFillDialog::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  TakeParentIcons(*this);
  GetInstallPath(m_strPatternFolder);
  m_strPatternFolder = korvelFolderWithSeparator(m_strPatternFolder) + L"填充图案\\";
  InitTarget();
  FillPatternList();
  CDocData& settings = PlotDocData();
  // The list has to be filled before this check, which compares the stored index with its count:
  // with 12 names, 0 to 11 are kept, while -1 or 12 becomes 0 in the settings as well.
  if (settings.m_nPatternIndex >= 0 && settings.m_nPatternIndex < m_cmbPattern.GetCount()) {
    m_cmbPattern.SetCurSel(settings.m_nPatternIndex);
  } else {
    settings.m_nPatternIndex = 0;
    m_cmbPattern.SetCurSel(0);
  }
  AcCmColor white;
  white.setColorIndex(7);
  ShowColour(m_cmbPatternColour, white);
  ShowColour(m_cmbBlockColour, settings.m_blockColor);
  CString text;
  text.Format(L"%0.1f", settings.m_dPatternScale);
  m_editScale.SetWindowText(text);
  text.Format(L"%0.1f", settings.m_dPatternAngle);
  m_editAngle.SetWindowText(text);
  m_chkBlock.SetCheck(settings.m_bColorBlock == 1 ? BST_CHECKED : BST_UNCHECKED);
  m_chkPattern.SetCheck(settings.m_bPattern == 1 ? BST_CHECKED : BST_UNCHECKED);
  // SetCheck sends no click notification, so both handlers are called by hand to bring the enabled
  // state of the rows in line with the ticks.
  OnBlockBox();
  OnPatternBox();
  CenterWindow();
  return TRUE;
}

void CPlotFillDialog::CollectPatternFiles(CStringArray& files) {
  files.RemoveAll();
  CStringArray materials;
  for (const wchar_t* prefix : kMaterialPrefixes) {
    CStringArray group;
    // One search per prefix keeps the material files grouped in the order of kMaterialPrefixes;
    // OrderPatternFiles then gets them beside the full list, which contains them too.
    ArkFind::Arx_FindFile(m_strPatternFolder, prefix, L"*.pat", group);
    materials.Append(group);
  }
  CStringArray all;
  ArkFind::Arx_FindFile(m_strPatternFolder, L"*.pat", all);
  files.Append(OrderPatternFiles(all, materials));
}

void CPlotFillDialog::FillPatternList() {
  m_patternNames.RemoveAll();
  CStringArray files;
  CollectPatternFiles(files);
  for (INT_PTR i = 0; i < files.GetSize(); ++i) {
    const CString name = PatternNameOfFile(files[i]);
    m_patternNames.Add(name);
    m_cmbPattern.AddString(name);
  }
}

LRESULT CPlotFillDialog::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

void CPlotFillDialog::OnPatternBox() {
  const BOOL on = m_chkPattern.GetCheck() == BST_CHECKED;
  m_cmbPattern.EnableWindow(on);
  m_cmbPatternColour.EnableWindow(on);
  m_editScale.EnableWindow(on);
  m_editAngle.EnableWindow(on);
}

void CPlotFillDialog::OnBlockBox() { m_cmbBlockColour.EnableWindow(m_chkBlock.GetCheck() == BST_CHECKED); }

void CPlotFillDialog::RunFills(AcArray<AcDbObjectId>& hatches) {
  CDocData& settings = PlotDocData();
  hatches.setLogicalLength(0);
  if (m_chkPattern.GetCheck() == BST_CHECKED) {
    CString pattern;
    m_cmbPattern.GetWindowText(pattern);
    settings.m_nPatternIndex = m_cmbPattern.GetCurSel();
    m_cmbPatternColour.GetColor(settings.m_patternColor);
    // A minus sign is dropped: an angle entered as -45 is stored as 45.
    settings.m_dPatternScale = std::fabs(m_editScale.GetValue());
    settings.m_dPatternAngle = std::fabs(m_editAngle.GetValue());
    // Each run gets a list of its own, because a worker may empty the list it is given, as
    // HatchPlotsOfClass does; passing `hatches` itself to both runs would lose the pattern
    // hatches.
    AcArray<AcDbObjectId> made;
    RunWorker(pattern, made);
    hatches.append(made);
  }
  if (m_chkBlock.GetCheck() == BST_CHECKED) {
    m_cmbBlockColour.GetColor(settings.m_blockColor);
    AcArray<AcDbObjectId> made;
    // Each run sends its hatches to the bottom of the draw order, so running the colour block
    // second puts it beneath the pattern.
    RunWorker(L"SOLID", made);
    hatches.append(made);
  }
}

void CPlotFillDialog::OnOK() {
  StoreTarget();
  AcArray<AcDbObjectId> hatches;
  RunFills(hatches);
  EndDialog(IDOK);
}

void CPlotFillDialog::OnPreview() {
  if (!CanPreview()) return;
  StoreTarget();
  BeginEditorCommand();
  // The dialog is hidden while the user looks at the drawing and must be shown again on the way
  // out, since it stays open after a preview.
  ShowWindow(SW_HIDE);
  AcArray<AcDbObjectId> hatches;
  RunFills(hatches);
  {
    PlotSysVar snap(L"OSMODE", 0);
    // This is only a pause: neither the point nor the result is looked at, so a pick, Enter or Esc
    // all lead on to the erasing.
    ads_point any;
    acedGetPoint(nullptr, L"\n按任意键继续...", any);
  }
  for (int i = 0; i < hatches.length(); ++i) ArxEntity::Arx_EraseEntity(hatches[i]);
  ArxDraw::Arx_RefreshDisplay();
  CompleteEditorCommand(TRUE);
  ShowWindow(SW_SHOW);
}

void CPlotFillDialog::OnDestroy() {
  CDocData& settings = PlotDocData();
  // The ticks are read before the base call, while the child controls still exist; this runs on
  // every closing, so they are stored after a cancel too.
  settings.m_bColorBlock = m_chkBlock.GetCheck() == BST_CHECKED ? 1 : 0;
  settings.m_bPattern = m_chkPattern.GetCheck() == BST_CHECKED ? 1 : 0;
  CAcUiDialog::OnDestroy();
}
