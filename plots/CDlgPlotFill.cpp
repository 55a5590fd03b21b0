/*
 * Lets the user hatch the plots of one land-use class from a modal dialog. The class code is held
 * as the text of the target button: InitTarget loads it from the shared settings record,
 * OnChooseClass replaces it with a picked one, and StoreTarget writes it back. RunWorker hands on
 * just the pattern and the hatch list, so the class does not reach the worker as an argument.
 */
#include "plots/CDlgPlotFill.h"

#include "ed/frame.h"
#include "plots/CDlgSelPoltType.h"
#include "plots/CDocData.h"
#include "plots/PlotFill.h"
#include "plots/PlotResources.h"
#include "plots/plot_fill_template.h"
#include "ui/ddx.h"

namespace {
const PlotTemplateRegistration kTemplate(&CDlgPlotFill::AddTemplate);
}  // namespace

CDlgPlotFill::CDlgPlotFill(CWnd* pParent) : CPlotFillDialog(IDD, pParent) {
  MapCommand(IDC_TARGET, &CDlgPlotFill::OnChooseClass);
}

void CDlgPlotFill::AddTemplate(HINSTANCE module) {
  AddPlotFillTemplate(module, IDD, PlotFillTemplateKind::kClass);
}

void CDlgPlotFill::DoDataExchange(CDataExchange* pDX) {
  CPlotFillDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SUBCLASSES, m_chkSubclasses);
}

void CDlgPlotFill::InitTarget() {
  const CDocData& settings = PlotDocData();
  m_btnTarget.SetWindowText(settings.m_strClass);
  m_chkSubclasses.SetCheck(settings.m_bWithSubclasses ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgPlotFill::StoreTarget() {
  CDocData& settings = PlotDocData();
  m_btnTarget.GetWindowText(settings.m_strClass);
  settings.m_bWithSubclasses = m_chkSubclasses.GetCheck() == BST_CHECKED ? 1 : 0;
}

void CDlgPlotFill::RunWorker(const CString& pattern, AcArray<AcDbObjectId>& hatches) {
  HatchPlotsOfClass(pattern, hatches);
}

void CDlgPlotFill::OnChooseClass() {
  PickedPlotClass picked;
  // Cancelling the picker leaves the class, pattern and colours as they were.
  if (!PickPlotClass(*this, nullptr, picked)) return;
  m_btnTarget.SetWindowText(picked.code);
  CString name = picked.name;
  // Cuts the suffix to get the pattern name: "居住用地" has it at index 2 and leaves "居住"; a name
  // without it is searched whole.
  const int cut = name.Find(L"用地");
  if (cut >= 0) name = name.Left(cut);
  m_cmbPattern.SelectString(0, name);
  AcCmColor colour;
  colour.setColorIndex(static_cast<Adesk::UInt16>(picked.colorIndex));
  ShowColour(m_cmbBlockColour, colour);
  ShowColour(m_cmbPatternColour, colour);
}

void FillPlotsOfClass() {
  PlotResourceScope resources;
  CDlgPlotFill dialog(acedGetAcadFrame());
  dialog.DoModal();
}
