#include "ui/common_controls.h"

#include <algorithm>

#include "ui/combo_box.h"

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"msctls_progress32", L"", style, rect, parent, id);
}

void CProgressCtrl::adoptState(CWnd& from) {
  CWnd::adoptState(from);
  if (auto* p = dynamic_cast<CProgressCtrl*>(&from)) lower_ = p->lower_, upper_ = p->upper_, pos_ = p->pos_, step_ = p->step_;
}

int CProgressCtrl::clamp(int pos) const { return std::clamp(pos, std::min(lower_, upper_), std::max(lower_, upper_)); }

void CProgressCtrl::SetRange(short lower, short upper) {
  SendMessage(PBM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(lower), static_cast<WORD>(upper)));
}

void CProgressCtrl::SetRange32(int lower, int upper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
int CProgressCtrl::SetPos(int pos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(pos))); }
int CProgressCtrl::OffsetPos(int delta) { return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(delta))); }
int CProgressCtrl::SetStep(int step) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(step))); }
int CProgressCtrl::StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }

LRESULT CProgressCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  auto value = static_cast<int>(static_cast<std::intptr_t>(wParam));
  int old = pos_;
  switch (message) {
    case PBM_SETRANGE:
      lower_ = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
      upper_ = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam)));
      pos_ = clamp(pos_);
      return 0;
    case PBM_SETRANGE32:
      lower_ = value, upper_ = static_cast<int>(lParam);
      pos_ = clamp(pos_);
      return 0;
    case PBM_SETPOS:
      pos_ = clamp(value);
      Invalidate();
      return old;
    case PBM_DELTAPOS:
      pos_ = clamp(pos_ + value);
      Invalidate();
      return old;
    case PBM_SETSTEP:
      return std::exchange(step_, value);
    case PBM_STEPIT:
      // Stepping past the end wraps round to the start, as the desktop bar does.
      pos_ = pos_ + step_ > upper_ ? lower_ + (pos_ + step_ - upper_) : pos_ + step_;
      Invalidate();
      return old;
    case PBM_GETPOS:
      return pos_;
    default:
      return CWnd::DefWindowProc(message, wParam, lParam);
  }
}

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"SysTabControl32", L"", style, rect, parent, id);
}

void CTabCtrl::adoptState(CWnd& from) {
  CWnd::adoptState(from);
  if (auto* t = dynamic_cast<CTabCtrl*>(&from)) tabs_ = t->tabs_, cur_ = t->cur_;
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text) {
  int at = std::clamp(index, 0, GetItemCount());
  tabs_.insert(tabs_.begin() + at, CString(text));
  if (cur_ < 0) {
    cur_ = 0;
  } else if (at <= cur_) {
    ++cur_;
  }
  return at;
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text, int) { return InsertItem(index, text); }

BOOL CTabCtrl::DeleteItem(int index) {
  if (index < 0 || index >= GetItemCount()) return FALSE;
  tabs_.erase(tabs_.begin() + index);
  if (index == cur_) {
    cur_ = -1;
  } else if (index < cur_) {
    --cur_;
  }
  return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
  tabs_.clear();
  cur_ = -1;
  return TRUE;
}

int CTabCtrl::SetCurSel(int index) {
  if (index < 0 || index >= GetItemCount()) return -1;
  return std::exchange(cur_, index);
}

CString CTabCtrl::GetItemText(int index) const {
  return index >= 0 && index < GetItemCount() ? tabs_[static_cast<size_t>(index)] : CString();
}

BOOL CTabCtrl::GetItemRect(int index, LPRECT rect) const {
  if (index < 0 || index >= GetItemCount()) return FALSE;
  // Tabs of 80 by 20 pixels in a row along the top edge.
  *rect = CRect(index * 80, 0, index * 80 + 80, 20);
  return TRUE;
}

void CTabCtrl::korvelChoose(int index) {
  SetFocus();
  NMHDR changing{nullptr, 0, TCN_SELCHANGING};
  if (NotifyParent(changing) != 0) return;
  cur_ = index;
  NMHDR changed{nullptr, 0, TCN_SELCHANGE};
  NotifyParent(changed);
}

bool CTabCtrl::korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                                std::wstring& whyNot) {
  if (action.verb != L"select") return CWnd::korvelUserAction(action, fields, whyNot);
  std::wstring arg = fields.size() > 1 ? fields[1] : L"";
  int index = korvelItemIndex(arg, GetItemCount(), [this](const CString& t) {
    for (int i = 0; i < GetItemCount(); ++i) {
      if (tabs_[static_cast<size_t>(i)].CompareNoCase(t) == 0) return i;
    }
    return -1;
  });
  if (index < 0) {
    whyNot = L"the tab control has no tab " + arg;
    return false;
  }
  korvelChoose(index);
  return true;
}

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(L"msctls_updown32", L"", style, rect, parent, id);
}

void CSpinButtonCtrl::adoptState(CWnd& from) {
  CWnd::adoptState(from);
  if (auto* s = dynamic_cast<CSpinButtonCtrl*>(&from)) lower_ = s->lower_, upper_ = s->upper_, pos_ = s->pos_;
}

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
  lower_ = lower, upper_ = upper;
  pos_ = std::clamp(pos_, std::min(lower_, upper_), std::max(lower_, upper_));
}

int CSpinButtonCtrl::SetPos(int pos) {
  int old = pos_;
  pos_ = std::clamp(pos, std::min(lower_, upper_), std::max(lower_, upper_));
  if (buddy_ && (style_ & UDS_SETBUDDYINT)) {
    CString text;
    text.Format(base_ == 16 ? L"0x%04X" : L"%d", pos_);
    buddy_->SetWindowText(text);
  }
  return old;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) { return std::exchange(buddy_, buddy); }

BOOL CImageList::Create(int cx, int cy, UINT, int, int) {
  created_ = true;
  cx_ = cx, cy_ = cy, count_ = 0;
  bitmaps_.clear();
  return TRUE;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int, COLORREF, int count) {
  Create(cx, cx, ILC_MASK, count, 0);
  Add(bitmapId, 0, count);
  return TRUE;
}

BOOL CImageList::DeleteImageList() {
  bool was = created_;
  created_ = false;
  count_ = 0;
  bitmaps_.clear();
  return was;
}

int CImageList::Add(UINT bitmapId, COLORREF, int count) {
  if (!created_) return -1;
  bitmaps_.push_back(bitmapId);
  int first = count_;
  count_ += std::max(count, 1);
  return first;
}

BOOL CImageList::SetImageCount(UINT count) {
  if (!created_) return FALSE;
  count_ = static_cast<int>(count);
  return TRUE;
}

BOOL CImageList::Remove(int index) {
  if (!created_ || index >= count_) return FALSE;
  count_ = index < 0 ? 0 : count_ - 1;
  return TRUE;
}
