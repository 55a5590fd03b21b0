#include "ui/grid_ctrl.h"

#include <algorithm>
#include <cwchar>

#include "ui/dialog.h"

namespace {

int textWidth(const CString& text) {
  int width = 0;
  for (int i = 0; i < text.GetLength(); ++i) width += text[i] >= 0x2E80 ? 14 : 7;
  return width;
}


}  // namespace

void korvelGridEndEdit(CWnd* editor, int row, int col, const CString& text, UINT lastKey) {
  CWnd* owner = editor->GetOwner() ? editor->GetOwner() : editor->GetParent();
  if (!owner) return;
  GV_DISPINFO info;
  info.hdr.hwndFrom = editor->m_hWnd;
  info.hdr.idFrom = static_cast<UINT_PTR>(editor->GetDlgCtrlID());
  info.hdr.code = GVN_ENDLABELEDIT;
  info.item.row = row;
  info.item.col = col;
  info.item.mask = GVIF_TEXT | GVIF_PARAM;
  info.item.strText = text;
  info.item.lParam = static_cast<LPARAM>(lastKey);
  owner->SendMessage(WM_NOTIFY, static_cast<WPARAM>(editor->GetDlgCtrlID()), reinterpret_cast<LPARAM>(&info));
}

CGridCtrl::CGridCtrl(int rows, int cols, int fixedRows, int fixedCols) {
  kind_ = ControlKind::Grid;
  SetColumnCount(cols);
  SetRowCount(rows);
  SetFixedRowCount(fixedRows);
  SetFixedColumnCount(fixedCols);
}

BOOL CGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style) {
  return CWnd::Create(L"MFCGridCtrl", L"", style, rect, parent, id);
}

void CGridCtrl::adoptState(CWnd& from) {
  CWnd::adoptState(from);
  kind_ = ControlKind::Grid;
}

CGridCtrl::Cell* CGridCtrl::cell(int row, int col) {
  return IsValid(row, col) ? &cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] : nullptr;
}

const CGridCtrl::Cell* CGridCtrl::cell(int row, int col) const {
  return IsValid(row, col) ? &cells_[static_cast<size_t>(row)][static_cast<size_t>(col)] : nullptr;
}

BOOL CGridCtrl::SetRowCount(int rows) {
  if (rows < 0) return FALSE;
  cells_.resize(static_cast<size_t>(rows), newRow());
  heights_.resize(static_cast<size_t>(rows), defHeight_);
  fixedRows_ = std::min(fixedRows_, rows);
  if (focus_.row >= rows) focus_ = CCellID();
  return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int cols) {
  if (cols < 0) return FALSE;
  widths_.resize(static_cast<size_t>(cols), defWidth_);
  for (auto& row : cells_) row.resize(static_cast<size_t>(cols));
  fixedCols_ = std::min(fixedCols_, cols);
  if (focus_.col >= cols) focus_ = CCellID();
  return TRUE;
}

BOOL CGridCtrl::SetFixedRowCount(int rows) {
  if (rows < 0) return FALSE;
  if (rows > GetRowCount()) SetRowCount(rows);
  fixedRows_ = rows;
  return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int cols) {
  if (cols < 0) return FALSE;
  if (cols > GetColumnCount()) SetColumnCount(cols);
  fixedCols_ = cols;
  return TRUE;
}

BOOL CGridCtrl::SetRowHeight(int row, int height) {
  if (row < 0 || row >= GetRowCount() || height < 0) return FALSE;
  heights_[static_cast<size_t>(row)] = height;
  return TRUE;
}

int CGridCtrl::GetRowHeight(int row) const { return row >= 0 && row < GetRowCount() ? heights_[static_cast<size_t>(row)] : -1; }

BOOL CGridCtrl::SetColumnWidth(int col, int width) {
  if (col < 0 || col >= GetColumnCount() || width < 0) return FALSE;
  widths_[static_cast<size_t>(col)] = width;
  return TRUE;
}

int CGridCtrl::GetColumnWidth(int col) const { return col >= 0 && col < GetColumnCount() ? widths_[static_cast<size_t>(col)] : -1; }

long CGridCtrl::GetVirtualWidth() const {
  long w = 0;
  for (int x : widths_) w += x;
  return w;
}

long CGridCtrl::GetVirtualHeight() const {
  long h = 0;
  for (int y : heights_) h += y;
  return h;
}

BOOL CGridCtrl::GetCellRect(int row, int col, LPRECT rect) const {
  if (!IsValid(row, col)) return FALSE;
  int left = 0, top = 0;
  for (int c = 0; c < col; ++c) left += widths_[static_cast<size_t>(c)];
  for (int r = 0; r < row; ++r) top += heights_[static_cast<size_t>(r)];
  *rect = CRect(left, top, left + widths_[static_cast<size_t>(col)], top + heights_[static_cast<size_t>(row)]);
  return TRUE;
}

BOOL CGridCtrl::AutoSizeColumn(int col) {
  if (col < 0 || col >= GetColumnCount()) return FALSE;
  int width = 0;
  for (const auto& row : cells_) width = std::max(width, textWidth(row[static_cast<size_t>(col)].text));
  widths_[static_cast<size_t>(col)] = width + 8;
  return TRUE;
}

BOOL CGridCtrl::AutoSizeRow(int row) {
  if (row < 0 || row >= GetRowCount()) return FALSE;
  heights_[static_cast<size_t>(row)] = defHeight_;
  return TRUE;
}

void CGridCtrl::AutoSizeColumns() {
  for (int c = 0; c < GetColumnCount(); ++c) AutoSizeColumn(c);
}

void CGridCtrl::AutoSizeRows() {
  for (int r = 0; r < GetRowCount(); ++r) AutoSizeRow(r);
}

BOOL CGridCtrl::AutoSize() {
  AutoSizeColumns();
  AutoSizeRows();
  return TRUE;
}

void CGridCtrl::ExpandColumnsToFit(BOOL expandFixed) {
  int first = expandFixed ? 0 : fixedCols_;
  int count = GetColumnCount() - first;
  int spare = rect_.Width() - static_cast<int>(GetVirtualWidth());
  if (count <= 0 || spare <= 0) return;
  for (int c = first; c < GetColumnCount(); ++c) widths_[static_cast<size_t>(c)] += spare / count;
}

void CGridCtrl::ExpandLastColumn() {
  int spare = rect_.Width() - static_cast<int>(GetVirtualWidth());
  if (GetColumnCount() > 0 && spare > 0) widths_.back() += spare;
}

int CGridCtrl::InsertRow(LPCTSTR heading, int before) {
  if (before < 0 || before > GetRowCount()) before = GetRowCount();
  cells_.insert(cells_.begin() + before, newRow());
  heights_.insert(heights_.begin() + before, defHeight_);
  if (GetColumnCount() > 0) cells_[static_cast<size_t>(before)][0].text = heading ? heading : L"";
  if (focus_.row >= before) ++focus_.row;
  Invalidate();
  return before;
}

int CGridCtrl::InsertColumn(LPCTSTR heading, UINT format, int before) {
  if (before < 0 || before > GetColumnCount()) before = GetColumnCount();
  widths_.insert(widths_.begin() + before, defWidth_);
  for (auto& row : cells_) row.insert(row.begin() + before, Cell());
  if (GetRowCount() > 0) cells_[0][static_cast<size_t>(before)].text = heading ? heading : L"";
  for (auto& row : cells_) row[static_cast<size_t>(before)].format = format;
  if (focus_.col >= before) ++focus_.col;
  Invalidate();
  return before;
}

BOOL CGridCtrl::DeleteRow(int row) {
  if (row < 0 || row >= GetRowCount()) return FALSE;
  cells_.erase(cells_.begin() + row);
  heights_.erase(heights_.begin() + row);
  if (row < fixedRows_) --fixedRows_;
  if (focus_.row == row) {
    focus_ = CCellID();
  } else if (focus_.row > row) {
    --focus_.row;
  }
  selected_ = CCellRange();
  Invalidate();
  return TRUE;
}

BOOL CGridCtrl::DeleteColumn(int col) {
  if (col < 0 || col >= GetColumnCount()) return FALSE;
  widths_.erase(widths_.begin() + col);
  for (auto& row : cells_) row.erase(row.begin() + col);
  if (col < fixedCols_) --fixedCols_;
  if (focus_.col == col) {
    focus_ = CCellID();
  } else if (focus_.col > col) {
    --focus_.col;
  }
  selected_ = CCellRange();
  Invalidate();
  return TRUE;
}

BOOL CGridCtrl::DeleteAllItems() {
  cells_.clear();
  heights_.clear();
  widths_.clear();
  fixedRows_ = fixedCols_ = 0;
  focus_ = CCellID();
  selected_ = CCellRange();
  Invalidate();
  return TRUE;
}

BOOL CGridCtrl::DeleteNonFixedRows() {
  SetRowCount(fixedRows_);
  selected_ = CCellRange();
  return TRUE;
}

BOOL CGridCtrl::SetItemText(int row, int col, LPCTSTR text) {
  Cell* c = cell(row, col);
  if (!c) return FALSE;
  c->text = text ? text : L"";
  return TRUE;
}

CString CGridCtrl::GetItemText(int row, int col) const {
  const Cell* c = cell(row, col);
  return c ? c->text : CString();
}

BOOL CGridCtrl::SetItemData(int row, int col, LPARAM data) {
  Cell* c = cell(row, col);
  return c ? (c->data = data, TRUE) : FALSE;
}

LPARAM CGridCtrl::GetItemData(int row, int col) const {
  const Cell* c = cell(row, col);
  return c ? c->data : 0;
}

BOOL CGridCtrl::SetItemState(int row, int col, UINT state) {
  Cell* c = cell(row, col);
  return c ? (c->state = state, TRUE) : FALSE;
}

UINT CGridCtrl::GetItemState(int row, int col) const {
  const Cell* c = cell(row, col);
  if (!c) return 0;
  UINT state = c->state;
  if (row < fixedRows_) state |= GVIS_FIXED | GVIS_FIXEDROW;
  if (col < fixedCols_) state |= GVIS_FIXED | GVIS_FIXEDCOL;
  if (focus_ == CCellID(row, col)) state |= GVIS_FOCUSED;
  if (selected_.InRange(row, col)) state |= GVIS_SELECTED;
  return state;
}

BOOL CGridCtrl::SetItemFormat(int row, int col, UINT format) {
  Cell* c = cell(row, col);
  return c ? (c->format = format, TRUE) : FALSE;
}

UINT CGridCtrl::GetItemFormat(int row, int col) const {
  const Cell* c = cell(row, col);
  return c ? c->format : 0;
}

BOOL CGridCtrl::SetItemImage(int row, int col, int image) {
  Cell* c = cell(row, col);
  return c ? (c->image = image, TRUE) : FALSE;
}

int CGridCtrl::GetItemImage(int row, int col) const {
  const Cell* c = cell(row, col);
  return c ? c->image : -1;
}

BOOL CGridCtrl::SetItemBkColour(int row, int col, COLORREF colour) {
  Cell* c = cell(row, col);
  return c ? (c->bk = colour, TRUE) : FALSE;
}

BOOL CGridCtrl::SetItemFgColour(int row, int col, COLORREF colour) {
  Cell* c = cell(row, col);
  return c ? (c->fg = colour, TRUE) : FALSE;
}

COLORREF CGridCtrl::GetItemBkColour(int row, int col) const {
  const Cell* c = cell(row, col);
  return c ? c->bk : CLR_DEFAULT;
}

COLORREF CGridCtrl::GetItemFgColour(int row, int col) const {
  const Cell* c = cell(row, col);
  return c ? c->fg : CLR_DEFAULT;
}

BOOL CGridCtrl::SetItem(const GV_ITEM* item) {
  Cell* c = item ? cell(item->row, item->col) : nullptr;
  if (!c) return FALSE;
  if (item->mask & GVIF_TEXT) c->text = item->strText;
  if (item->mask & GVIF_PARAM) c->data = item->lParam;
  if (item->mask & GVIF_IMAGE) c->image = item->iImage;
  if (item->mask & GVIF_STATE) c->state = item->nState;
  if (item->mask & GVIF_FORMAT) c->format = item->nFormat;
  if (item->mask & GVIF_BKCLR) c->bk = item->crBkClr;
  if (item->mask & GVIF_FGCLR) c->fg = item->crFgClr;
  return TRUE;
}

BOOL CGridCtrl::GetItem(GV_ITEM* item) const {
  const Cell* c = item ? cell(item->row, item->col) : nullptr;
  if (!c) return FALSE;
  item->strText = c->text;
  item->lParam = c->data;
  item->iImage = c->image;
  item->nState = GetItemState(item->row, item->col);
  item->nFormat = c->format;
  item->crBkClr = c->bk;
  item->crFgClr = c->fg;
  return TRUE;
}

BOOL CGridCtrl::SetCellEditType(int row, int col, UINT type) {
  Cell* c = cell(row, col);
  if (!c) return FALSE;
  c->editType = type > 8 ? 0 : type;
  return TRUE;
}

UINT CGridCtrl::GetCellEditType(int row, int col) const {
  const Cell* c = cell(row, col);
  return c ? c->editType : 0;
}

BOOL CGridCtrl::SetCellOptions(int row, int col, const CStringArray& options) {
  Cell* c = cell(row, col);
  if (!c) return FALSE;
  c->options.Copy(options);
  if (!options.IsEmpty()) c->text = options[0];
  return TRUE;
}

const CStringArray* CGridCtrl::GetCellOptions(int row, int col) const {
  const Cell* c = cell(row, col);
  return c ? &c->options : nullptr;
}

BOOL CGridCtrl::IsCellEditable(int row, int col) const {
  const Cell* c = cell(row, col);
  return c && editable_ && !listMode_ && !IsCellFixed(row, col) && !(c->state & GVIS_READONLY);
}

CCellID CGridCtrl::SetFocusCell(CCellID cellId) {
  CCellID old = focus_;
  if (cellId == focus_) return old;
  focus_ = IsValid(cellId) ? cellId : CCellID();
  Invalidate();
  return old;
}

void CGridCtrl::SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, BOOL) {
  selected_ = CCellRange(minRow, minCol, maxRow, maxCol);
  Invalidate();
}

void CGridCtrl::SetSelectedRange(const CCellRange& range, BOOL repaint) {
  SetSelectedRange(range.GetMinRow(), range.GetMinCol(), range.GetMaxRow(), range.GetMaxCol(), repaint);
}

void CGridCtrl::EndEditing() {
  CWnd* focus = GetFocus();
  if (focus && focus->GetParent() == this && focus->GetDlgCtrlID() == static_cast<int>(IDC_INPLACE_CONTROL)) SetFocus();
}

LRESULT CGridCtrl::SendMessageToParent(int row, int col, UINT code) {
  NM_GRIDVIEW nm;
  nm.hdr.code = code;
  nm.iRow = row;
  nm.iColumn = col;
  return NotifyParent(nm.hdr);
}

void CGridCtrl::OnEditCell(int row, int col, UINT firstChar) {
  if (!IsCellEditable(row, col)) return;
  CRect rect;
  if (!GetCellRect(row, col, &rect)) return;
  SendMessageToParent(row, col, GVN_BEGINLABELEDIT);
  const Cell* c = cell(row, col);
  DWORD style = c->format & DT_RIGHT ? ES_RIGHT : (c->format & DT_CENTER ? ES_CENTER : ES_LEFT);
  CString text = c->text;
  auto ch = static_cast<int>(firstChar);
  switch (c->editType) {
    case 0:
      CreateInPlaceEditControl(rect, style, IDC_INPLACE_CONTROL, row, col, text, ch);
      break;
    case 1:
    case 2:
      CreateInPlaceNumEdit(rect, style, IDC_INPLACE_CONTROL, row, col, text, ch, c->editType == 2);
      break;
    case 3:
    case 6:
      CreateInPlaceDropList(rect, style, IDC_INPLACE_CONTROL, row, col, text, ch, FALSE);
      break;
    case 4:
    case 5:
      CreateInPlaceComboList(rect, style, IDC_INPLACE_CONTROL, row, col, text, ch, c->editType == 5);
      break;
    case 8:
      CreateInPlaceButton(rect, style, IDC_INPLACE_CONTROL, row, col, text, ch);
      break;
    default:
      break;
  }
}

BOOL CGridCtrl::CreateInPlaceEditControl(CRect& rect, DWORD style, UINT id, int row, int col, LPCTSTR text,
                                         int firstChar) {
  new CInPlaceEdit(this, rect, style, id, row, col, text, static_cast<UINT>(firstChar));
  return TRUE;
}

void CGridCtrl::CreateInPlaceNumEdit(CRect& rect, DWORD style, UINT id, int row, int col, LPCTSTR text,
                                     int firstChar, BOOL integerOnly) {
  new CInPlaceEdit(this, rect, style, id, row, col, text, static_cast<UINT>(firstChar), integerOnly ? 2 : 1);
}

void CGridCtrl::CreateInPlaceDropList(CRect& rect, DWORD, UINT id, int row, int col, LPCTSTR text, int firstChar,
                                      BOOL) {
  new CInPlaceList(this, rect, CBS_DROPDOWNLIST, id, row, col, *GetCellOptions(row, col), text,
                   static_cast<UINT>(firstChar), FALSE);
}

void CGridCtrl::CreateInPlaceComboList(CRect& rect, DWORD, UINT id, int row, int col, LPCTSTR text, int firstChar,
                                       BOOL numeric) {
  new CInPlaceList(this, rect, CBS_DROPDOWN, id, row, col, *GetCellOptions(row, col), text,
                   static_cast<UINT>(firstChar), numeric);
}

void CGridCtrl::CreateInPlaceButton(CRect& rect, DWORD style, UINT id, int row, int col, LPCTSTR text, int firstChar) {
  new CGridInPlaceButton(this, rect, style, id, row, col, text, static_cast<UINT>(firstChar));
}

BOOL CGridCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (header && header->code == GVN_ENDLABELEDIT && header->idFrom == IDC_INPLACE_CONTROL) {
    auto* info = reinterpret_cast<GV_DISPINFO*>(lParam);
    if (Cell* c = cell(info->item.row, info->item.col)) {
      if (c->text != info->item.strText) c->state |= GVIS_MODIFIED;
      c->text = info->item.strText;
    }
    Invalidate();
    // The parent hears of it as of the grid's own edit.
    GV_DISPINFO forward = *info;
    NotifyParent(forward.hdr);
    return TRUE;
  }
  return CWnd::OnNotify(wParam, lParam, result);
}

bool CGridCtrl::korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                                 std::wstring& whyNot) {
  if (action.verb != L"cell") return CWnd::korvelUserAction(action, fields, whyNot);
  KorvelAction cellAction{action.verb, fields.size() > 1 ? fields[1] : L""};
  std::wstring parts[3];
  int row = -1, col = -1;
  if (!cellAction.fields(3, parts) || std::swscanf(parts[0].c_str(), L"%d", &row) != 1 ||
      std::swscanf(parts[1].c_str(), L"%d", &col) != 1 || !IsValid(row, col)) {
    whyNot = L"expected @cell ID ROW COL TEXT with a cell of the grid";
    return false;
  }
  if (!IsCellEditable(row, col)) {
    whyNot = L"the cell cannot be edited";
    return false;
  }
  SetFocus();
  if (!(focus_ == CCellID(row, col))) {
    SendMessageToParent(row, col, GVN_SELCHANGING);
    SetFocusCell(row, col);
    SetSelectedRange(row, col, row, col);
    SendMessageToParent(row, col, GVN_SELCHANGED);
  }
  SendMessageToParent(row, col, NM_CLICK);
  OnEditCell(row, col, VK_LBUTTON);
  CWnd* editor = GetFocus();
  if (!editor || editor == this || editor->GetParent() != this) {
    whyNot = L"the cell opened no editor";
    return false;
  }
  if (auto* edit = dynamic_cast<CEdit*>(editor)) {
    edit->korvelType(parts[2]);
  } else if (dynamic_cast<CComboBox*>(editor)) {
    std::wstring reason;
    if (!editor->korvelUserAction(KorvelAction{L"set", L""}, {L"8", parts[2]}, reason)) whyNot = reason;
  }
  // Taking the focus back ends the editor, which reports the text to the grid.
  SetFocus();
  korvelPumpMessages();
  return whyNot.empty();
}

CInPlaceEdit::CInPlaceEdit(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int col, const CString& text,
                           UINT firstChar, int numeric)
    : row_(row), col_(col), numeric_(numeric) {
  Create(style | WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, parent, id);
  text_ = text;
  SetFocus();
  if (firstChar == VK_LBUTTON || firstChar == VK_RETURN) {
    SetSel(text_.GetLength(), text_.GetLength());
  } else {
    SetSel(0, -1);
    if (firstChar >= L' ') SendMessage(WM_CHAR, firstChar);
  }
}

bool CInPlaceEdit::accepts(wchar_t ch) const {
  if (numeric_ == 0 || ch == L'\b') return true;
  if (ch >= L'0' && ch <= L'9') return true;
  int start = 0, end = 0;
  GetSel(start, end);
  // The text as it will be once the selection is replaced.
  CString kept = text_.Left(std::min(start, end)) + text_.Mid(std::max(start, end));
  if (ch == L'.') return numeric_ == 1 && kept.Find(L'.') < 0;
  if (ch == L'+' || ch == L'-') return std::min(start, end) == 0 && kept.FindOneOf(L"+-") != 0;
  return false;
}

LRESULT CInPlaceEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CHAR && !accepts(static_cast<wchar_t>(wParam))) return 0;
  return CEdit::DefWindowProc(message, wParam, lParam);
}

void CInPlaceEdit::OnKillFocus(CWnd* newWnd) {
  CEdit::OnKillFocus(newWnd);
  EndEdit();
}

void CInPlaceEdit::EndEdit() {
  if (std::exchange(ended_, true)) return;
  korvelGridEndEdit(this, row_, col_, text_, lastKey_);
  PostMessage(WM_CLOSE);
}

CInPlaceList::CInPlaceList(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int col,
                           const CStringArray& options, const CString& initial, UINT, BOOL numeric)
    : row_(row), col_(col), numeric_(numeric) {
  Create(style | WS_CHILD | WS_VISIBLE | WS_VSCROLL, rect, parent, id);
  for (const CString& option : options) AddString(option);
  int found = FindStringExact(-1, initial);
  if (found >= 0) {
    SetCurSel(found);
  } else {
    text_ = initial;
  }
  SetFocus();
}

bool CInPlaceList::korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                                    std::wstring& whyNot) {
  std::wstring text = fields.size() > 1 ? fields[1] : L"";
  if (numeric_ && !isDropList()) {
    for (size_t i = 0; i < text.size(); ++i) {
      wchar_t ch = text[i];
      bool ok = (ch >= L'0' && ch <= L'9') || (ch == L'.' && text.find(L'.') == i) ||
                ((ch == L'+' || ch == L'-') && i == 0);
      if (!ok) {
        whyNot = L"the cell takes numbers only";
        return false;
      }
    }
  }
  return CComboBox::korvelUserAction(action, fields, whyNot);
}

void CInPlaceList::OnKillFocus(CWnd* newWnd) {
  CComboBox::OnKillFocus(newWnd);
  EndEdit();
}

void CInPlaceList::EndEdit() {
  if (std::exchange(ended_, true)) return;
  CString text;
  GetWindowText(text);
  korvelGridEndEdit(this, row_, col_, text, 0);
  PostMessage(WM_CLOSE);
}

CGridInPlaceButton::CGridInPlaceButton(CWnd* grid, CRect& rect, DWORD style, UINT id, int row, int col, const CString& text,
                               UINT)
    : row_(row), col_(col) {
  kind_ = ControlKind::Static;
  Create(L"STATIC", text, style | WS_CHILD | WS_VISIBLE | WS_BORDER, rect, grid, id);
  SetFocus();
}

void CGridInPlaceButton::OnKillFocus(CWnd*) { EndEdit(); }

void CGridInPlaceButton::EndEdit() {
  if (std::exchange(ended_, true)) return;
  korvelGridEndEdit(this, row_, col_, text_, 0);
  PostMessage(WM_CLOSE);
}
