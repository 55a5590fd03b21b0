#include "ui/dialog_view.h"

#include <algorithm>

#include "ui/button.h"
#include "ui/combo_box.h"
#include "ui/edit.h"
#include "ui/grid_ctrl.h"
#include "ui/list_box.h"
#include "ui/list_ctrl.h"
#include "ui/menuxp.h"
#include "ui/tree_ctrl.h"

namespace korvel_ui {

namespace {

// Lists longer than this are cut after it, with a count of the rest.
constexpr size_t kShownRows = 20;

void cut(std::vector<std::wstring>& lines) {
  if (lines.size() <= kShownRows) return;
  const size_t rest = lines.size() - kShownRows;
  lines.resize(kShownRows);
  lines.push_back(L"... " + std::to_wstring(rest) + L" more");
}

// A text of several lines printed on one: each line break becomes a space,
// so that every printed line stays one control's line.
std::wstring oneLine(std::wstring text) {
  size_t out = 0;
  for (size_t k = 0; k < text.size(); ++k) {
    const bool crlf = text[k] == L'\r' && k + 1 < text.size() && text[k + 1] == L'\n';
    if (crlf) ++k;
    text[out++] = crlf || text[k] == L'\r' || text[k] == L'\n' ? L' ' : text[k];
  }
  text.resize(out);
  return text;
}

std::wstring textOf(const CWnd& w) {
  CString text;
  w.GetWindowText(text);
  return oneLine(text.str());
}

std::wstring checkMark(int check) { return check == BST_CHECKED ? L"[x] " : check == BST_INDETERMINATE ? L"[-] " : L"[ ] "; }

std::vector<std::wstring> comboLines(const CComboBox& combo) {
  if (!combo.isDropList()) return {textOf(combo)};
  CString item;
  if (combo.GetCurSel() < 0 || combo.GetLBText(combo.GetCurSel(), item) < 0) return {L"(none chosen)"};
  return {item.str()};
}

std::vector<std::wstring> listBoxLines(const CListBox& list) {
  std::vector<std::wstring> lines;
  const auto* checks = dynamic_cast<const CCheckListBox*>(&list);
  const bool multiple = (list.GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
  for (int i = 0; i < list.GetCount(); ++i) {
    CString item;
    list.GetText(i, item);
    if (checks) {
      lines.push_back(checkMark(checks->GetCheck(i)) + item.str());
    } else if (multiple ? list.GetSel(i) > 0 : i == list.GetCurSel()) {
      lines.push_back(item.str());
    }
  }
  if (lines.empty()) lines.push_back(L"(none chosen)");
  cut(lines);
  return lines;
}

std::vector<std::wstring> listViewLines(const CListCtrl& list) {
  std::vector<std::wstring> lines;
  for (int i = 0; i < list.GetItemCount(); ++i) {
    std::wstring row = list.GetItemState(i, LVIS_SELECTED) ? L"> " : L"";
    for (int c = 0; c < std::max(list.GetColumnCount(), 1); ++c)
      row += (c ? L" | " : L"") + oneLine(list.GetItemText(i, c).str());
    lines.push_back(row);
  }
  if (lines.empty()) lines.push_back(L"(no rows)");
  cut(lines);
  return lines;
}

std::vector<std::wstring> gridLines(const CGridCtrl& grid) {
  std::vector<std::wstring> lines;
  for (int r = 0; r < grid.GetRowCount(); ++r) {
    std::wstring row;
    for (int c = 0; c < grid.GetColumnCount(); ++c) row += (c ? L" | " : L"") + oneLine(grid.GetItemText(r, c).str());
    lines.push_back(row);
  }
  if (lines.empty()) lines.push_back(L"(no rows)");
  cut(lines);
  return lines;
}

// The items a user sees: the roots, and the children of each open branch,
// indented; "+" marks a closed branch, "-" an open one, ">" the chosen item.
void treeLines(const CTreeCtrl& tree, HTREEITEM first, int depth, std::vector<std::wstring>& lines) {
  for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) {
    const bool open = tree.GetItemState(item, TVIS_EXPANDED) != 0;
    const bool branch = tree.ItemHasChildren(item) != FALSE;
    std::wstring line(static_cast<size_t>(depth) * 2, L' ');
    line += item == tree.GetSelectedItem() ? L"> " : L"";
    line += branch ? (open ? L"- " : L"+ ") : L"";
    lines.push_back(line + oneLine(tree.GetItemText(item).str()));
    if (branch && open) treeLines(tree, tree.GetChildItem(item), depth + 1, lines);
  }
}

void collect(const CWnd& root, std::vector<const CWnd*>& out) {
  for (const CWnd* child : root.children()) {
    out.push_back(child);
    collect(*child, out);
  }
}

}  // namespace

std::vector<std::wstring> shownLines(const CWnd& control) {
  if (!control.IsWindowVisible()) return {};
  if (const auto* tree = dynamic_cast<const CTreeCtrl*>(&control)) {
    std::vector<std::wstring> lines;
    treeLines(*tree, tree->GetRootItem(), 0, lines);
    if (lines.empty()) lines.push_back(L"(empty)");
    cut(lines);
    return lines;
  }
  if (const auto* grid = dynamic_cast<const CGridCtrl*>(&control)) return gridLines(*grid);
  // A menu bar shows every menu whole: what a user can choose is found there.
  if (const auto* menuBar = dynamic_cast<const CMenuBarXP*>(&control)) return menuBar->korvelLines();
  if (const auto* list = dynamic_cast<const CListCtrl*>(&control)) return listViewLines(*list);
  if (const auto* list = dynamic_cast<const CListBox*>(&control)) return listBoxLines(*list);
  if (const auto* combo = dynamic_cast<const CComboBox*>(&control)) return comboLines(*combo);
  if (dynamic_cast<const CEdit*>(&control)) return {textOf(control)};
  if (const auto* button = dynamic_cast<const CButton*>(&control)) {
    const ControlKind kind = button->korvelKind();
    if (kind != ControlKind::CheckBox && kind != ControlKind::RadioButton) return {};
    return {checkMark(button->GetCheck()) + textOf(control)};
  }
  if (dynamic_cast<const CStatic*>(&control)) {
    std::wstring text = textOf(control);
    if (text.empty()) return {};
    return {text};
  }
  return {};
}

namespace {

// The items of a combo box's or list box's list, " | " between them; empty
// for other controls, for empty lists and for check lists (whose lines show
// every item already).
std::wstring choicesLine(const CWnd& control) {
  std::vector<std::wstring> items;
  if (dynamic_cast<const CCheckListBox*>(&control)) return {};
  if (const auto* list = dynamic_cast<const CListBox*>(&control)) {
    for (int i = 0; i < list->GetCount(); ++i) {
      CString item;
      list->GetText(i, item);
      items.push_back(item.str());
    }
  } else if (const auto* combo = dynamic_cast<const CComboBox*>(&control)) {
    for (int i = 0; i < combo->GetCount(); ++i) {
      CString item;
      combo->GetLBText(i, item);
      items.push_back(item.str());
    }
  }
  if (items.empty() || !control.IsWindowVisible()) return {};
  cut(items);
  std::wstring line;
  for (const std::wstring& item : items) line += (line.empty() ? L"" : L" | ") + oneLine(item);
  return line;
}

// The lines printed for a control: "  ID: text" for each line it shows (a
// push button shows its caption in brackets, so that a user finds what to
// click), then "  ID items: a | b" for the items of its list.
std::vector<std::wstring> printedLines(const CWnd& control) {
  const std::wstring id = std::to_wstring(control.GetDlgCtrlID());
  std::vector<std::wstring> lines;
  for (const std::wstring& line : shownLines(control)) lines.push_back(L"  " + id + L": " + line);
  const auto* button = dynamic_cast<const CButton*>(&control);
  if (button && button->korvelKind() == ControlKind::PushButton && control.IsWindowVisible())
    lines.push_back(L"  " + id + L": [" + textOf(control) + L"]" + (control.IsWindowEnabled() ? L"" : L" (disabled)"));
  if (std::wstring items = choicesLine(control); !items.empty()) lines.push_back(L"  " + id + L" items: " + items);
  return lines;
}

bool isItemsLine(const std::wstring& line) {
  const size_t idEnd = line.find_first_not_of(L"-0123456789", 2);
  return idEnd != std::wstring::npos && line.compare(idEnd, 8, L" items: ") == 0;
}

}  // namespace

// A control that changed prints its value lines again, and its items line
// only when its list changed.
std::vector<std::wstring> DialogView::changes(const CWnd& dialog) {
  std::vector<const CWnd*> controls;
  collect(dialog, controls);
  std::vector<std::wstring> lines;
  for (const CWnd* control : controls) {
    std::vector<std::wstring> now = printedLines(*control);
    auto it = shown_.find(control);
    if (it != shown_.end() ? it->second == now : now.empty()) continue;
    const std::vector<std::wstring> before = it != shown_.end() ? it->second : std::vector<std::wstring>{};
    for (const std::wstring& line : now)
      if (!isItemsLine(line) || std::find(before.begin(), before.end(), line) == before.end()) lines.push_back(line);
    shown_[control] = std::move(now);
  }
  return lines;
}

bool DialogView::show(const CWnd& dialog, int id, std::vector<std::wstring>& lines) {
  std::vector<const CWnd*> controls;
  collect(dialog, controls);
  bool found = id == 0;
  for (const CWnd* control : controls) {
    if (id != 0 && control->GetDlgCtrlID() != id) continue;
    found = true;
    std::vector<std::wstring> now = printedLines(*control);
    lines.insert(lines.end(), now.begin(), now.end());
    shown_[control] = std::move(now);
  }
  return found;
}

}  // namespace korvel_ui
