#pragma once
// CGridCtrl: the grid of the schedule and table dialogs (the grid-control
// kit's programming surface): rows and columns, fixed rows and columns, cell
// texts, item data, states, formats, colours, row heights and column widths
// in pixels, a focus cell and a selected range, and editing in place.
//
// Each cell also has an edit type (0 to 8) choosing its in-place editor, and
// options for the list editors. "@cell ID ROW COL TEXT" edits a cell as a
// user does: the cell becomes the focus cell (GVN_SELCHANGING,
// GVN_SELCHANGED), NM_CLICK, then OnEditCell opens the cell's editor after
// GVN_BEGINLABELEDIT; the text is typed into the editor, and the editor ends
// when the grid takes the focus back: it sends GVN_ENDLABELEDIT to the grid,
// which stores the text and passes the notification on to its parent.
#include <vector>

#include "ui/array.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/wnd.h"

#ifndef DT_LEFT
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_NOPREFIX 0x00000800
#define DT_END_ELLIPSIS 0x00008000
#endif

constexpr UINT GVIS_FOCUSED = 0x0001;
constexpr UINT GVIS_SELECTED = 0x0002;
constexpr UINT GVIS_DROPHILITED = 0x0004;
constexpr UINT GVIS_READONLY = 0x0008;
constexpr UINT GVIS_FIXED = 0x0010;
constexpr UINT GVIS_FIXEDROW = 0x0020;
constexpr UINT GVIS_FIXEDCOL = 0x0040;
constexpr UINT GVIS_MODIFIED = 0x0080;

constexpr UINT GVIF_TEXT = 0x0001;
constexpr UINT GVIF_IMAGE = 0x0002;
constexpr UINT GVIF_PARAM = 0x0004;
constexpr UINT GVIF_STATE = 0x0008;
constexpr UINT GVIF_BKCLR = 0x0010;
constexpr UINT GVIF_FGCLR = 0x0020;
constexpr UINT GVIF_FORMAT = 0x0040;

constexpr UINT GVN_BEGINLABELEDIT = LVN_BEGINLABELEDIT;
constexpr UINT GVN_ENDLABELEDIT = LVN_ENDLABELEDIT;
constexpr UINT GVN_SELCHANGING = LVN_ITEMCHANGING;
constexpr UINT GVN_SELCHANGED = LVN_ITEMCHANGED;
constexpr UINT GVN_COLUMNCLICK = LVN_COLUMNCLICK;

constexpr UINT IDC_INPLACE_CONTROL = 8;
constexpr UINT VK_LBUTTON = 0x01;
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

class CCellID {
 public:
  CCellID(int r = -1, int c = -1) : row(r), col(c) {}
  bool IsValid() const { return row >= 0 && col >= 0; }
  bool operator==(const CCellID& o) const { return row == o.row && col == o.col; }
  int row;
  int col;
};

class CCellRange {
 public:
  CCellRange(int minRow = -1, int minCol = -1, int maxRow = -1, int maxCol = -1)
      : minRow_(minRow), minCol_(minCol), maxRow_(maxRow), maxCol_(maxCol) {}
  bool IsValid() const { return minRow_ >= 0 && minCol_ >= 0 && maxRow_ >= minRow_ && maxCol_ >= minCol_; }
  bool InRange(int row, int col) const { return row >= minRow_ && row <= maxRow_ && col >= minCol_ && col <= maxCol_; }
  int GetMinRow() const { return minRow_; }
  int GetMinCol() const { return minCol_; }
  int GetMaxRow() const { return maxRow_; }
  int GetMaxCol() const { return maxCol_; }
  int Count() const { return IsValid() ? (maxRow_ - minRow_ + 1) * (maxCol_ - minCol_ + 1) : 0; }

 private:
  int minRow_, minCol_, maxRow_, maxCol_;
};

struct GV_ITEM {
  int row = 0;
  int col = 0;
  UINT mask = 0;
  UINT nState = 0;
  UINT nFormat = 0;
  int iImage = -1;
  COLORREF crBkClr = CLR_DEFAULT;
  COLORREF crFgClr = CLR_DEFAULT;
  LPARAM lParam = 0;
  CString strText;
};

struct NM_GRIDVIEW {
  NMHDR hdr;
  int iRow = -1;
  int iColumn = -1;
};

struct GV_DISPINFO {
  NMHDR hdr;
  GV_ITEM item;
};

// Tells the editor's owner (else its parent, the grid) that an in-place edit
// of a cell ended: GVN_ENDLABELEDIT with the row, column, text and the key
// that ended it.
void korvelGridEndEdit(CWnd* editor, int row, int col, const CString& text, UINT lastKey);

class CGridCtrl : public CWnd {
 public:
  CGridCtrl(int rows = 0, int cols = 0, int fixedRows = 0, int fixedCols = 0);
  using CWnd::Create;
  BOOL Create(const RECT& rect, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_BORDER | WS_TABSTOP | WS_VISIBLE);

  // Size and layout.
  BOOL SetRowCount(int rows = 10);
  BOOL SetColumnCount(int cols = 10);
  BOOL SetFixedRowCount(int rows = 1);
  BOOL SetFixedColumnCount(int cols = 1);
  int GetRowCount() const { return static_cast<int>(cells_.size()); }
  int GetColumnCount() const { return static_cast<int>(widths_.size()); }
  int GetFixedRowCount() const { return fixedRows_; }
  int GetFixedColumnCount() const { return fixedCols_; }
  BOOL SetRowHeight(int row, int height);
  int GetRowHeight(int row) const;
  BOOL SetColumnWidth(int col, int width);
  int GetColumnWidth(int col) const;
  void SetDefCellHeight(int height) { defHeight_ = height; }
  void SetDefCellWidth(int width) { defWidth_ = width; }
  int GetDefCellHeight() const { return defHeight_; }
  int GetDefCellWidth() const { return defWidth_; }
  long GetVirtualWidth() const;
  long GetVirtualHeight() const;
  BOOL GetCellRect(int row, int col, LPRECT rect) const;
  BOOL AutoSize();
  void AutoSizeColumns();
  void AutoSizeRows();
  BOOL AutoSizeColumn(int col);
  BOOL AutoSizeRow(int row);
  void ExpandColumnsToFit(BOOL expandFixed = TRUE);
  void ExpandLastColumn();

  // Rows and columns.
  int InsertRow(LPCTSTR heading, int before = -1);
  int InsertColumn(LPCTSTR heading, UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE, int before = -1);
  BOOL DeleteRow(int row);
  BOOL DeleteColumn(int col);
  BOOL DeleteAllItems();
  BOOL DeleteNonFixedRows();

  // Cells.
  BOOL IsValid(int row, int col) const { return row >= 0 && row < GetRowCount() && col >= 0 && col < GetColumnCount(); }
  BOOL IsValid(const CCellID& cell) const { return IsValid(cell.row, cell.col); }
  BOOL IsCellFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
  BOOL SetItemText(int row, int col, LPCTSTR text);
  template <typename... Args>
  BOOL SetItemTextFmt(int row, int col, LPCTSTR format, const Args&... args) {
    CString text;
    text.Format(format, args...);
    return SetItemText(row, col, text);
  }
  CString GetItemText(int row, int col) const;
  BOOL SetItemData(int row, int col, LPARAM data);
  LPARAM GetItemData(int row, int col) const;
  BOOL SetItemState(int row, int col, UINT state);
  UINT GetItemState(int row, int col) const;
  BOOL SetItemFormat(int row, int col, UINT format);
  UINT GetItemFormat(int row, int col) const;
  BOOL SetItemImage(int row, int col, int image);
  int GetItemImage(int row, int col) const;
  BOOL SetItemBkColour(int row, int col, COLORREF colour = CLR_DEFAULT);
  BOOL SetItemFgColour(int row, int col, COLORREF colour = CLR_DEFAULT);
  COLORREF GetItemBkColour(int row, int col) const;
  COLORREF GetItemFgColour(int row, int col) const;
  BOOL SetItem(const GV_ITEM* item);
  BOOL GetItem(GV_ITEM* item) const;
  BOOL SetCellEditType(int row, int col, UINT type);
  UINT GetCellEditType(int row, int col) const;
  BOOL SetCellOptions(int row, int col, const CStringArray& options);
  const CStringArray* GetCellOptions(int row, int col) const;

  // Editing and selection.
  void SetEditable(BOOL editable = TRUE) { editable_ = editable; }
  BOOL IsEditable() const { return editable_; }
  BOOL IsCellEditable(int row, int col) const;
  void EnableSelection(BOOL enable = TRUE) { selectionEnabled_ = enable; }
  void SetListMode(BOOL list = TRUE) { listMode_ = list; }
  BOOL GetListMode() const { return listMode_; }
  void SetSingleRowSelection(BOOL single = TRUE) { singleRow_ = single; }
  void SetSingleColSelection(BOOL) {}
  void SetFixedRowSelection(BOOL) {}
  void SetFixedColumnSelection(BOOL) {}
  void SetRowResize(BOOL) {}
  void SetColumnResize(BOOL) {}
  void EnableDragAndDrop(BOOL) {}
  void SetHeaderSort(BOOL) {}
  void SetGridLines(int lines) { gridLines_ = lines; }
  void SetTrackFocusCell(BOOL) {}
  void SetFrameFocusCell(BOOL) {}
  CCellID SetFocusCell(CCellID cell);
  CCellID SetFocusCell(int row, int col) { return SetFocusCell(CCellID(row, col)); }
  CCellID GetFocusCell() const { return focus_; }
  void SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, BOOL forceRepaint = FALSE);
  void SetSelectedRange(const CCellRange& range, BOOL forceRepaint = FALSE);
  CCellRange GetSelectedCellRange() const { return selected_; }
  int GetSelectedCount() const { return selected_.Count(); }
  BOOL IsCellSelected(int row, int col) const { return selected_.InRange(row, col); }
  void EndEditing();

  // Colours.
  void SetTextColor(COLORREF c) { textColour_ = c; }
  COLORREF GetTextColor() const { return textColour_; }
  void SetTextBkColor(COLORREF c) { textBkColour_ = c; }
  COLORREF GetTextBkColor() const { return textBkColour_; }
  void SetBkColor(COLORREF c) { bkColour_ = c; }
  COLORREF GetBkColor() const { return bkColour_; }
  void SetFixedTextColor(COLORREF c) { fixedTextColour_ = c; }
  COLORREF GetFixedTextColor() const { return fixedTextColour_; }
  void SetFixedBkColor(COLORREF c) { fixedBkColour_ = c; }
  COLORREF GetFixedBkColor() const { return fixedBkColour_; }
  void SetGridLineColor(COLORREF c) { lineColour_ = c; }
  COLORREF GetGridLineColor() const { return lineColour_; }

  // Repainting: counted, as nothing is drawn.
  void Refresh() { Invalidate(); }
  BOOL RedrawCell(int, int) { return Invalidate(), TRUE; }
  BOOL RedrawRow(int) { return Invalidate(), TRUE; }
  BOOL RedrawColumn(int) { return Invalidate(), TRUE; }
  void EnsureVisible(int, int) {}
  void EnsureVisible(CCellID) {}

  bool korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                        std::wstring& whyNot) override;

 protected:
  // Opens the cell's in-place editor by its edit type (see grid_ctrl.cpp).
  virtual void OnEditCell(int row, int col, UINT firstChar);
  virtual BOOL CreateInPlaceEditControl(CRect& rect, DWORD style, UINT id, int row, int col, LPCTSTR text, int firstChar);
  virtual void CreateInPlaceNumEdit(CRect& rect, DWORD style, UINT id, int row, int col, LPCTSTR text, int firstChar,
                                    BOOL integerOnly);
  virtual void CreateInPlaceDropList(CRect& rect, DWORD style, UINT id, int row, int col, LPCTSTR text, int firstChar,
                                     BOOL numeric);
  virtual void CreateInPlaceComboList(CRect& rect, DWORD style, UINT id, int row, int col, LPCTSTR text,
                                      int firstChar, BOOL numeric);
  virtual void CreateInPlaceButton(CRect& rect, DWORD style, UINT id, int row, int col, LPCTSTR text, int firstChar);
  LRESULT SendMessageToParent(int row, int col, UINT code);
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void adoptState(CWnd& from) override;

 private:
  struct Cell {
    CString text;
    LPARAM data = 0;
    UINT state = 0;
    UINT format = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    int image = -1;
    COLORREF bk = CLR_DEFAULT;
    COLORREF fg = CLR_DEFAULT;
    UINT editType = 0;
    CStringArray options;
  };
  Cell* cell(int row, int col);
  const Cell* cell(int row, int col) const;
  std::vector<Cell> newRow() const { return std::vector<Cell>(widths_.size()); }

  std::vector<std::vector<Cell>> cells_;
  std::vector<int> heights_;
  std::vector<int> widths_;
  int fixedRows_ = 0;
  int fixedCols_ = 0;
  int defHeight_ = 20;
  int defWidth_ = 60;
  BOOL editable_ = TRUE;
  BOOL selectionEnabled_ = TRUE;
  BOOL listMode_ = FALSE;
  BOOL singleRow_ = FALSE;
  int gridLines_ = 3;
  CCellID focus_;
  CCellRange selected_;
  COLORREF textColour_ = RGB(0, 0, 0);
  COLORREF textBkColour_ = RGB(255, 255, 255);
  COLORREF bkColour_ = RGB(128, 128, 128);
  COLORREF fixedTextColour_ = RGB(0, 0, 0);
  COLORREF fixedBkColour_ = RGB(192, 192, 192);
  COLORREF lineColour_ = RGB(192, 192, 192);
};

// The grid-control kit's own in-place editors, which free themselves when their
// window is destroyed. An edit (optionally taking only numbers), and a list.
class CInPlaceEdit : public CEdit {
 public:
  // numeric: 0 any text, 1 decimals, 2 integers (digits, one point, a leading sign).
  CInPlaceEdit(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int col, const CString& text, UINT firstChar,
               int numeric = 0);
  void EndEdit();

 protected:
  LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnKillFocus(CWnd* newWnd) override;
  void PostNcDestroy() override { delete this; }

 private:
  bool accepts(wchar_t ch) const;
  int row_;
  int col_;
  int numeric_;
  UINT lastKey_ = 0;
  bool ended_ = false;
};

class CInPlaceList : public CComboBox {
 public:
  CInPlaceList(CWnd* parent, CRect& rect, DWORD style, UINT id, int row, int col, const CStringArray& options,
               const CString& initial, UINT firstChar, BOOL numeric = FALSE);
  void EndEdit();
  bool korvelUserAction(const KorvelAction& action, const std::vector<std::wstring>& fields,
                        std::wstring& whyNot) override;

 protected:
  void OnKillFocus(CWnd* newWnd) override;
  void PostNcDestroy() override { delete this; }

 private:
  int row_;
  int col_;
  BOOL numeric_;
  bool ended_ = false;
};

// The three-dot button cell: it shows the cell's text and ends, unchanged, when it loses the focus.
class CGridInPlaceButton : public CWnd {
 public:
  CGridInPlaceButton(CWnd* grid, CRect& rect, DWORD style, UINT id, int row, int col, const CString& text, UINT firstChar);
  void EndEdit();

 protected:
  void OnKillFocus(CWnd* newWnd) override;
  void PostNcDestroy() override { delete this; }

 private:
  int row_;
  int col_;
  bool ended_ = false;
};
