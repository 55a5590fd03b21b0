#pragma once
// What a user sees of a dialog, as text: headless, a dialog reaches the
// screen only as printed lines. Each visible control that shows a value of
// its own gives lines: a static text's or edit's text, a check box's or
// radio button's state and caption, the chosen item of a combo box or list
// box, the rows of a list view or grid, the open branches of a tree. Long
// lists are cut, with the count of what was left out.
#include <map>
#include <string>
#include <vector>

class CWnd;

namespace korvel_ui {

// The lines one control shows; none for controls that show only a fixed
// caption (push buttons, group boxes) or are hidden.
std::vector<std::wstring> shownLines(const CWnd& control);

// The controls of a dialog and what each showed when last printed.
class DialogView {
 public:
  // Lines ("  ID: text") for every control whose lines differ from what was
  // printed before (all of them the first time), in the dialog's order.
  std::vector<std::wstring> changes(const CWnd& dialog);
  // Lines for one control (id), or for every control when id is 0; false
  // when no control has that id.
  bool show(const CWnd& dialog, int id, std::vector<std::wstring>& lines);

 private:
  std::map<const CWnd*, std::vector<std::wstring>> shown_;
};

}  // namespace korvel_ui
