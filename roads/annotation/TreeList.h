#pragma once
// The tree list of the road-side greening dialogs: a grid of rows (number, tree drawing, crown diameter,
// spacing) kept in the road module's settings record, edited in the same way by both dialogs, with the block
// library's picker, a preview, the offset and the junction setback. CTreeListDialog<Base> gives a dialog these
// controls (ids as below in its template) and their handlers; the work is done by the functions here.
#include "common/CDWGStatic.h"
#include "common/CNumEdit.h"
#include "ui/array.h"
#include "ui/edit.h"
#include "ui/grid_ctrl.h"

enum : int {
  IDC_TREE_GRID = 237,
  IDC_TREE_OFFSET = 276,
  IDC_TREE_SETBACK = 278,
  IDC_TREE_NAME = 280,
  IDC_TREE_CHOOSE = 294,
  IDC_TREE_PREVIEW = 336,
  IDC_TREE_UP = 337,
  IDC_TREE_DOWN = 338,
  IDC_TREE_REMOVE = 339,
  IDC_TREE_CLEAR = 340,
};

struct DialogTemplate;

// The list's controls in a template whose upper part starts at y = top: name field, "...", grid, the four
// row buttons, the two distances and the preview.
void AddTreeListControls(DialogTemplate& t, int top);

// The controls of one open dialog and what it keeps while open.
struct TreeListPanel {
  CGridCtrl grid;
  CEdit name;
  CDWGStatic preview;
  CNumEdit offset;
  CNumEdit setback;
  CStringArray rowBlockNames;  // the library name of each row's tree, "" when none
  int unitFlag = 0;

  // What the dialogs do on opening: the unit flag, the distances adapted to it and shown, the rows.
  void Open();
  void FillTreeGrid();
  void ShowTreePreview(const CString& path);
  // Adds a row for the drawing chosen in the library; crown and spacing copied from the last row, else the
  // unit's defaults.
  void AddTreeRow(const CString& path, const CString& blockName);
  void MoveUp();
  void MoveDown();
  void Remove();
  // Empties the settings' list at once and the grid.
  void Clear();
  // The name field and preview follow the grid's focus row.
  void FollowFocusRow();
  // Validates the rows (a file, a crown and a spacing above zero each) and stores list and distances; false,
  // with the focus on the name field or the wrong cell, when it refuses.
  bool SaveTreeList();
};
