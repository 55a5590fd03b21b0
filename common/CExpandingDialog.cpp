#include "common/CExpandingDialog.h"

namespace {

bool intersects(const CRect& a, const CRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

CExpandingDialog::CExpandingDialog(UINT templateId, CWnd* pParent, int frameId, int toggleId, LPCTSTR expandText,
                                   LPCTSTR contractText, BOOL allowContraction)
    : CAcUiDialog(templateId, pParent),
      m_strExpand(expandText),
      m_strContract(contractText),
      m_nFrameId(frameId),
      m_nToggleId(toggleId),
      m_bAllowContraction(allowContraction) {}

BOOL CExpandingDialog::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  ShowExpanded(FALSE);
  return TRUE;
}

BOOL CExpandingDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == m_nToggleId && HIWORD(wParam) == BN_CLICKED) ToggleExpand();
  return CAcUiDialog::OnCommand(wParam, lParam);
}

BOOL CExpandingDialog::OnExpanding(BOOL) { return TRUE; }

void CExpandingDialog::OnExpanded(BOOL) {}

void CExpandingDialog::ToggleExpand() { Expand(!m_bExpanded); }

BOOL CExpandingDialog::Expand(BOOL expand) {
  if (!expand == !m_bExpanded) return TRUE;
  if (!OnExpanding(m_bExpanded)) return FALSE;
  ShowExpanded(expand);
  if (CWnd* toggle = GetDlgItem(m_nToggleId)) {
    toggle->SetFocus();
    NextDlgCtrl();
  }
  OnExpanded(m_bExpanded);
  return !expand == !m_bExpanded;
}

void CExpandingDialog::enableOutside(const CRect& frame, BOOL enable) {
  for (CWnd* child : children()) {
    CRect rect;
    child->GetWindowRect(&rect);
    if (!intersects(rect, frame)) child->EnableWindow(enable);
  }
}

void CExpandingDialog::ShowExpanded(BOOL expand) {
  if (!expand == !m_bExpanded) return;
  CWnd* toggle = GetDlgItem(m_nToggleId);
  CWnd* frameWnd = GetDlgItem(m_nFrameId);
  if (!toggle || !frameWnd) return;
  // Window rectangles of children are on the screen, like the frame's.
  CRect frame;
  frameWnd->GetWindowRect(&frame);
  enableOutside(frame, expand);
  if (expand) {
    SetWindowPos(nullptr, 0, 0, m_fullSize->cx, m_fullSize->cy, SWP_NOMOVE | SWP_NOZORDER);
    SendMessage(DM_REPOSITION);
    if (m_bAllowContraction) {
      toggle->SetWindowText(m_strContract);
    } else {
      toggle->EnableWindow(FALSE);
    }
    m_bExpanded = TRUE;
    return;
  }
  CRect window;
  GetWindowRect(&window);
  if (!m_fullSize) {
    m_fullSize = window.Size();
    frameWnd->ShowWindow(SW_HIDE);
  }
  SetWindowPos(nullptr, 0, 0, frame.right - window.left, frame.bottom - window.top,
               SWP_NOMOVE | SWP_NOZORDER);
  toggle->SetWindowText(m_strExpand);
  m_bExpanded = FALSE;
}
