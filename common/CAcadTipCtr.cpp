#include "common/CAcadTipCtr.h"

#include "ui/messages.h"
#include "ui/output_sink.h"
#include "ui/window_styles.h"

namespace {

// The one tip window the module shows.
CAcadTipCtr* currentTip = nullptr;

}  // namespace

CAcadTipCtr::CAcadTipCtr() = default;

CAcadTipCtr::~CAcadTipCtr() {
  if (currentTip == this) currentTip = nullptr;
}

CAcadTipCtr* CAcadTipCtr::CurrentTip() { return currentTip; }

SIZE CAcadTipCtr::TextExtent(const CString& text) const {
  double width = 0;
  for (int i = 0; i < text.GetLength(); ++i) width += text[i] >= 0x2E80 ? m_fontHeight : m_fontHeight / 2.0;
  return SIZE{static_cast<LONG>(width + 0.5), m_fontHeight};
}

CString CAcadTipCtr::GetLongestLine() const {
  CString longest;
  for (INT_PTR i = 0; i < m_lines.GetSize(); ++i)
    if (m_lines[i].GetLength() > longest.GetLength()) longest = m_lines[i];
  return longest;
}

CAcadTipCtr* CAcadTipCtr::ShowTip(CWnd* owner, CStringArray& lines) {
  auto* tip = new CAcadTipCtr;
  currentTip = tip;
  tip->m_owner = owner;
  tip->m_lines.Copy(lines);
  tip->m_fontFace = m_fontFace;
  tip->m_fontHeight = m_fontHeight;
  m_lines.RemoveAll();
  if (owner) owner->ClientToScreen(&m_position);
  tip->m_position = POINT{m_position.x + m_offset.x, m_position.y + m_offset.y};
  if (!tip->CreateTipWindow(owner)) {
    delete tip;
    return nullptr;
  }
  if (tip->m_lines.IsEmpty()) korvelShow(L"[tip]");
  for (INT_PTR i = 0; i < tip->m_lines.GetSize(); ++i) korvelShow(L"[tip] " + std::wstring(tip->m_lines[i]));
  return currentTip;
}

BOOL CAcadTipCtr::CreateTipWindow(CWnd* owner) {
  const int n = static_cast<int>(m_lines.GetSize());
  const SIZE extent = TextExtent(GetLongestLine());
  int width = extent.cx + 2, height = (extent.cy + 2) * n + 2;
  if (!Create(nullptr, L"", WS_POPUP | WS_VISIBLE, RECT{m_position.x, m_position.y, m_position.x + width,
                                                         m_position.y + height},
              owner, 0))
    return FALSE;
  ShowWindow(SW_SHOW);
  // Kept within the owner: a tip that would run past its right or bottom edge is pulled back.
  if (owner) {
    CRect client;
    owner->GetClientRect(&client);
    int x = m_position.x, y = m_position.y;
    if (x + width > client.Width()) x = client.Width() - width;
    if (y + height > client.Height()) y = client.Height() - height;
    MoveWindow(x, y, width, height);
  }
  return TRUE;
}

void CAcadTipCtr::HideTip() {
  if (!currentTip) return;
  CAcadTipCtr* tip = currentTip;
  currentTip = nullptr;
  tip->DestroyWindow();
  korvelShow(L"[tip hidden]");
}

void CAcadTipCtr::PostNcDestroy() {
  if (currentTip == this) currentTip = nullptr;
  delete this;
}

BOOL CAcadTipCtr::PreTranslateMessage(MSG* message) {
  if (message->message == WM_LBUTTONDOWN) {
    HideTip();
    return TRUE;
  }
  if (message->message == WM_MOUSEMOVE) {
    CRect client;
    GetClientRect(&client);
    const int x = static_cast<short>(LOWORD(message->lParam)), y = static_cast<short>(HIWORD(message->lParam));
    if (x > client.Width() - 1 || y > client.Height() - 1) HideTip();
  }
  return CWnd::PreTranslateMessage(message);
}
