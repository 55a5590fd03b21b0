/*
 * Carries the shared behaviour of the tile row dialogs: style choice, style creation and closing.
 * Both closing buttons go through Close, which checks the boxes, lets the derived class store its
 * values and then records how the dialog was closed.
 */
#include "paths/CTileRowDialog.h"

#include <memory>

#include "common/dialog_frame.h"
#include "ed/getfile.h"
#include "paths/style_blocks.h"
#include "paths/tile_rows.h"
#include "rx/resbuf.h"
#include "ui/ddx.h"
#include "ui/file.h"

CTileRowDialog::CTileRowDialog(UINT templateId, CWnd* pParent, const Texts& texts)
    : CAcUiDialog(templateId, pParent), texts_(texts) {
  MapCommand(IDC_BROWSE, &CTileRowDialog::OnBrowseStyle);
  MapCommand(IDC_CREATE_STYLE, &CTileRowDialog::OnCreateStyle);
  MapCommand(IDC_SELECT_LINE, &CTileRowDialog::OnSelectLine);
  MapMessage(WM_LBUTTONDOWN, &CTileRowDialog::OnLButtonDownMessage);
}

void CTileRowDialog::DoDataExchange(CDataExchange* pDX) {
  CAcUiDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_STYLE, m_editStyle);
  DDX_Control(pDX, IDC_WIDTH, m_editWidth);
  DDX_Control(pDX, IDC_EDGE_LINES, m_checkEdgeLines);
}

LRESULT CTileRowDialog::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  return MoveDialogOnPress(*this, wParam, lParam);
}

CString CTileRowDialog::ShowStyle(const CString& stored) {
  CString style = stored;
  // Only a bare file name gets the folder in front, and only then is styleFolder set here; a style
  // with a folder is shown unchanged.
  if (korvelLastFolderSeparator(style) < 0) {
    styleFolder = StyleFolder(texts_.kind);
    style = styleFolder + style;
  }
  m_editStyle.SetWindowText(style);
  return style;
}

void CTileRowDialog::Refocus(CEdit& box) {
  box.SetFocus();
  box.SetSel(0, -1);
}

bool CTileRowDialog::Usable() {
  // Zero and negative widths fail here too.
  if (m_editWidth.GetValue() < 1e-7) {
    Refocus(m_editWidth);
    return false;
  }
  CString style;
  m_editStyle.GetWindowText(style);
  if (style.IsEmpty()) {
    Refocus(m_editStyle);
    return false;
  }
  return true;
}

void CTileRowDialog::Close(int closingMode) {
  if (!Usable()) return;
  // Store runs before edgeLines and mode are updated, so an override must not rely on those two
  // members.
  Store();
  edgeLines = m_checkEdgeLines.GetCheck() == BST_CHECKED ? 1 : 0;
  mode = closingMode;
  EndDialog(IDOK);
}

void CTileRowDialog::OnBrowseStyle() {
  CString chosen;
  m_editStyle.GetWindowText(chosen);
  if (chosen.IsEmpty()) chosen = StyleFolder(texts_.kind) + texts_.defaultStyle;
  std::unique_ptr<resbuf, int (*)(resbuf*)> result(acutNewRb(RTSTR), acutRelRb);
  if (acedGetFileD(texts_.browseTitle, chosen, L"dwg", 0, result.get()) == RTNORM && result->resval.rstring)
    m_editStyle.SetWindowText(result->resval.rstring);
}

void CTileRowDialog::OnCreateStyle() {
  styleFolder = StyleFolder(texts_.kind);
  // The modal dialog has to hand control to the editor and hide before the user can pick in the
  // drawing; both are undone afterwards.
  BeginEditorCommand();
  ShowWindow(SW_HIDE);
  CreateStyleDrawing(this, styleFolder, texts_.prefix, texts_.pointPrompt, texts_.madeFormat);
  CompleteEditorCommand();
  ShowWindow(SW_SHOW);
}
