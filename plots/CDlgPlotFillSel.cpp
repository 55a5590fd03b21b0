/*
 * Hatches outlines that the user picks on screen, and closes open polylines on request. Picking
 * fills m_outlines, which RunWorker later passes to the hatch worker together with the pattern; an
 * empty list keeps the fill and preview buttons disabled. Closing works on a selection of its own
 * and leaves m_outlines untouched.
 */
#include "plots/CDlgPlotFillSel.h"

#include "base/ArxDraw.h"
#include "base/ArxJudgeClass.h"
#include "base/ArxSelectEntity.h"
#include "db/open.h"
#include "db/polyline.h"
#include "db/polyline2d.h"
#include "db/polyline3d.h"
#include "ed/display.h"
#include "ed/frame.h"
#include "plots/PlotFill.h"
#include "plots/PlotResources.h"
#include "plots/plot_fill_template.h"

namespace {
const PlotTemplateRegistration kTemplate(&CDlgPlotFillSel::AddTemplate);
}  // namespace

namespace {

bool IsFillOutline(AcDbObjectId id) {
  return ArxJudgeClass::Arx_JudgeIsPolyline(id) || ArxJudgeClass::Arx_JudgeIsAcDbCircle(id) ||
         ArxJudgeClass::Arx_JudgeIsAcDbEllipse(id);
}

// A lightweight polyline set closed, a 2D or 3D one made closed; other entities stay as they are.
void CloseOutline(AcDbObjectId id) {
  AcDbEntityPointer entity(id, AcDb::kForWrite);
  // An entity that cannot be opened for writing is passed over, so the rest of the selection still
  // gets its turn.
  if (entity.openStatus() != Acad::eOk) return;
  if (auto* light = AcDbPolyline::cast(entity.object()))
    light->setClosed(true);
  else if (auto* old = AcDb2dPolyline::cast(entity.object()))
    old->makeClosed();
  else if (auto* spatial = AcDb3dPolyline::cast(entity.object()))
    spatial->makeClosed();
}

}  // namespace

CDlgPlotFillSel::CDlgPlotFillSel(CWnd* pParent) : CPlotFillDialog(IDD, pParent) {
  MapCommand(IDC_TARGET, &CDlgPlotFillSel::OnPickOutlines);
  MapCommand(IDC_CLOSE_OUTLINES, &CDlgPlotFillSel::OnCloseOutlines);
}

void CDlgPlotFillSel::AddTemplate(HINSTANCE module) {
  AddPlotFillTemplate(module, IDD, PlotFillTemplateKind::kSelection);
}

void CDlgPlotFillSel::InitTarget() {
  // No outline is picked yet, so both buttons start disabled; OnPickOutlines sets them again after
  // each selection.
  m_btnFill.EnableWindow(FALSE);
  m_btnPreview.EnableWindow(FALSE);
}

void CDlgPlotFillSel::RunWorker(const CString& pattern, AcArray<AcDbObjectId>& hatches) {
  HatchPlotList(pattern, m_outlines, hatches);
}

void CDlgPlotFillSel::OnPickOutlines() {
  // The editor needs the screen for the selection prompt, so the dialog steps aside until
  // CompleteEditorCommand below.
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  // Each pick replaces the former list rather than adding to it, so a selection with no usable
  // outline disables both buttons again.
  m_outlines.setLogicalLength(0);
  AcArray<AcDbObjectId> picked;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择地块:", picked);
  for (int i = 0; i < picked.length(); ++i)
    if (IsFillOutline(picked[i])) m_outlines.append(picked[i]);
  m_btnFill.EnableWindow(!m_outlines.isEmpty());
  m_btnPreview.EnableWindow(!m_outlines.isEmpty());
  CompleteEditorCommand(TRUE);
  ShowWindow(SW_SHOW);
}

void CDlgPlotFillSel::OnCloseOutlines() {
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  AcArray<AcDbObjectId> picked;
  ArxSelectEntity::Arx_SelectEntity(L"\n选择对象:", picked);
  acedSetStatusBarProgressMeter(L"正在闭合...", 0, picked.length());
  for (int i = 0; i < picked.length(); ++i) {
    acedSetStatusBarProgressMeterPos(i);
    CloseOutline(picked[i]);
    ArxDraw::Arx_RefreshDisplay();
  }
  acedRestoreStatusBar();
  CompleteEditorCommand(TRUE);
  ShowWindow(SW_SHOW);
}

void FillSelectedPlots() {
  PlotResourceScope resources;
  // Declared after the resource scope, so the dialog is destroyed while the scope still stands.
  CDlgPlotFillSel dialog(acedGetAcadFrame());
  dialog.DoModal();
}
