#include "common/CDlgShowSlide.h"

#include "base/ArkFind.h"
#include "common/OnLButtonDownMoveDialog.h"
#include "ui/ddx.h"

namespace {

// The name a thumbnail shows: the file name without its four-character extension.
CString WithoutExtension(const CString& fileName) {
  return fileName.GetLength() > 4 ? fileName.Left(fileName.GetLength() - 4) : CString();
}

// A list entry as the drawing it names: upper case, a slide's extension cut off, ".DWG" at the end.
CString DrawingNameOf(CString name) {
  name.MakeUpper();
  const int slide = name.Find(L".SLD");
  if (slide >= 0) name = name.Left(slide);
  if (name.Find(L".DWG") < 0) name += L".DWG";
  return name;
}

}  // namespace

CDlgShowSlide::CDlgShowSlide(CWnd* pParent) : CDialog(IDD, pParent) {
  MapCommandRange(IDC_THUMB_FIRST, IDC_THUMB_LAST, &CDlgShowSlide::OnThumbnailClicked);
  MapCommand(IDC_PREV, &CDlgShowSlide::OnPrevious);
  MapCommand(IDC_NEXT, &CDlgShowSlide::OnNext);
  MapMessage(WM_LBUTTONDOWN, &CDlgShowSlide::OnLButtonDownMessage);
}

void CDlgShowSlide::AddTemplate(HINSTANCE module) {
  constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
  DialogTemplate t;
  t.id = IDD;
  t.caption = L"选择填充图案";
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  t.cx = 330;
  t.cy = 222;
  t.fontName = L"宋体";
  t.fontSize = 9;
  for (int k = 0; k < kPageSize; ++k) {
    const int x = 5 + (k % 5) * 64;
    const int y = 5 + (k / 5) * 58;
    t.controls.push_back({IDC_THUMB_FIRST + k, ControlKind::Static, L"", kChild | SS_NOTIFY | WS_BORDER, x, y, 62, 56});
  }
  t.controls.push_back({IDC_LABEL, ControlKind::Static, L"当前图案:", kChild, 5, 185, 40, 10});
  t.controls.push_back({IDC_NAME, ControlKind::Static, L"", kChild, 47, 185, 120, 10});
  t.controls.push_back({IDC_PREV, ControlKind::PushButton, L"<<", kChild | WS_TABSTOP, 5, 201, 40, 14});
  t.controls.push_back({IDC_NEXT, ControlKind::PushButton, L">>", kChild | WS_TABSTOP, 50, 201, 40, 14});
  t.controls.push_back({IDOK, ControlKind::PushButton, L"确定", kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 220, 201, 48, 14});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, L"取消", kChild | WS_TABSTOP, 274, 201, 48, 14});
  korvelAddDialogTemplate(module, std::move(t));
}

void CDlgShowSlide::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  for (int k = 0; k < kPageSize; ++k) DDX_Control(pDX, IDC_THUMB_FIRST + k, m_thumbs[k]);
  DDX_Control(pDX, IDC_PREV, m_btnPrev);
  DDX_Control(pDX, IDC_NEXT, m_btnNext);
  DDX_Control(pDX, IDC_NAME, m_stName);
  DDX_Control(pDX, IDC_LABEL, m_stLabel);
}

BOOL CDlgShowSlide::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* parent = GetParent()) {
    SetIcon(parent->GetIcon(TRUE), TRUE);
    SetIcon(parent->GetIcon(FALSE), FALSE);
  }
  SetWindowText(m_strCaption);
  m_stLabel.SetWindowText(m_strLabel);
  const long start = ArkFind::Arx_FindstrInstrArr(m_strInitName, m_names);
  if (start >= 0) m_nFirst = static_cast<int>(start);
  ShowPage();
  m_btnPrev.EnableWindow(m_nFirst > 0);
  m_btnNext.EnableWindow(MoreThanAPageLeft());
  CenterWindow();
  return TRUE;
}

bool CDlgShowSlide::MoreThanAPageLeft() const { return m_names.GetSize() - m_nFirst > kPageSize; }

void CDlgShowSlide::Highlight(int k) {
  if (m_pHighlighted) m_pHighlighted->SetBackColor(0);
  m_pHighlighted = &m_thumbs[k];
  m_pHighlighted->SetBackColor(kMarkColour);
}

void CDlgShowSlide::ShowPage() {
  for (CDWGStatic& thumb : m_thumbs) {
    thumb.SetDwgFile(L"");
    thumb.SetBackColor(0);
  }
  m_pHighlighted = nullptr;
  Highlight(0);
  for (int k = 0; k < kPageSize && m_nFirst + k < m_names.GetSize(); ++k)
    m_thumbs[k].SetDwgFile(m_strFolder + DrawingNameOf(m_names[m_nFirst + k]));
  OnThumbnailClicked(IDC_THUMB_FIRST);
}

void CDlgShowSlide::OnThumbnailClicked(UINT id) {
  CDWGStatic& thumb = m_thumbs[id - IDC_THUMB_FIRST];
  Highlight(static_cast<int>(id - IDC_THUMB_FIRST));
  m_strSelName = thumb.GetDwgFileName();
  m_stName.SetWindowText(WithoutExtension(m_strSelName));
}

void CDlgShowSlide::OnThumbnailDblClk(UINT id) {
  OnThumbnailClicked(id);
  if (!m_strSelName.IsEmpty()) EndDialog(IDOK);
}

BOOL CDlgShowSlide::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (HIWORD(wParam) == STN_DBLCLK && id >= IDC_THUMB_FIRST && id <= IDC_THUMB_LAST) {
    OnThumbnailDblClk(id);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CDlgShowSlide::OnNext() {
  m_btnPrev.EnableWindow(TRUE);
  m_nFirst += kPageSize;
  m_btnNext.EnableWindow(MoreThanAPageLeft());
  ShowPage();
}

void CDlgShowSlide::OnPrevious() {
  m_nFirst = m_nFirst > kPageSize ? m_nFirst - kPageSize : 0;
  m_btnPrev.EnableWindow(m_nFirst > 0);
  m_btnNext.EnableWindow(MoreThanAPageLeft());
  ShowPage();
}

void CDlgShowSlide::OnOK() {
  if (m_strSelName.IsEmpty()) return;
  EndDialog(IDOK);
}

BOOL CDlgShowSlide::PreTranslateMessage(MSG* pMsg) {
  // Enter neither presses OK nor closes the picker: a pick is a click.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) return TRUE;
  return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CDlgShowSlide::OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) {
  OnLButtonDownMoveDialog(*this, static_cast<UINT>(wParam),
                          CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
  return 0;
}
