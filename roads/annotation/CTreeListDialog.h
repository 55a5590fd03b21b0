/*
 * Adds tree list behaviour to the dialog class given as Base, which must supply the template,
 * mapping and editor command calls used here. The constructor routes the list's buttons and the
 * left press to handlers, and DoDataExchange attaches the controls m_trees works on, so the
 * handlers need that exchange to have run. Moving, removing and clearing go straight to m_trees;
 * choosing a tree goes through the picker, the name box and the preview to a new row.
 */
#pragma once
// CTreeListDialog<Base>: a road-side greening dialog with the tree list (TreeList.h): it binds the list's
// controls, maps their buttons, opens the list, follows the grid's focus row on a press, chooses trees from the
// block library's picker and moves when pressed anywhere on its face.
#include <utility>

#include "blocklib/CDlgVendrix.h"
#include "common/dialog_frame.h"
#include "roads/annotation/TreeList.h"
#include "roads/model/RoadResources.h"
#include "ui/ddx.h"
#include "ui/message_box.h"
#include "ui/messages.h"
#include "win/files.h"

template <class Base>
class CTreeListDialog : public Base {
 public:
  template <typename... Args>
  explicit CTreeListDialog(Args&&... args) : Base(std::forward<Args>(args)...) {
    this->SetTemplateModule(RoadResources());
    this->MapCommand(IDC_TREE_CHOOSE, &CTreeListDialog::OnChooseTree);
    this->MapCommand(IDC_TREE_UP, &CTreeListDialog::OnMoveUp);
    this->MapCommand(IDC_TREE_DOWN, &CTreeListDialog::OnMoveDown);
    this->MapCommand(IDC_TREE_REMOVE, &CTreeListDialog::OnRemove);
    this->MapCommand(IDC_TREE_CLEAR, &CTreeListDialog::OnClear);
    this->MapMessage(WM_LBUTTONDOWN, &CTreeListDialog::OnLButtonDownMessage);
  }

  TreeListPanel m_trees;

  BOOL PreTranslateMessage(MSG* msg) override {
    // Looks at the press before it is dispatched, because a click inside the grid goes to the
    // grid's window and not to the dialog's own press handler. The message still continues to
    // Base.
    if (msg && msg->message == WM_LBUTTONDOWN) m_trees.FollowFocusRow();
    return Base::PreTranslateMessage(msg);
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    Base::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TREE_GRID, m_trees.grid);
    DDX_Control(pDX, IDC_TREE_NAME, m_trees.name);
    DDX_Control(pDX, IDC_TREE_PREVIEW, m_trees.preview);
    DDX_Control(pDX, IDC_TREE_OFFSET, m_trees.offset);
    DDX_Control(pDX, IDC_TREE_SETBACK, m_trees.setback);
  }

  void OnChooseTree() {
    CString current;
    m_trees.name.GetWindowText(current);
    // 立面 is tested before 三维, and other text, an empty name included, opens the plan trees.
    const wchar_t* category = current.Find(L"立面") >= 0   ? L"立面\\绿化\\立面树"
                              : current.Find(L"三维") >= 0 ? L"三维\\绿化\\三维树"
                                                           : L"平面\\园林绿化\\平面树1";
    this->BeginEditorCommand();
    this->ShowWindow(SW_HIDE);
    {
      RoadResourceScope resources;
      CDlgVendrix picker(nullptr, true);
      picker.m_strPresetPath = category;
      if (picker.DoModal() == IDOK) {
        // Replaces the last four characters, so "oak.sld" gives "oak.dwg"; the selection must end
        // in a dot and three letters.
        const CString path = picker.SelectedDwg().Left(picker.SelectedDwg().GetLength() - 4) + L".dwg";
        m_trees.name.SetWindowText(path);
        m_trees.ShowTreePreview(path);
        // A missing drawing only brings a message; the row is still added below.
        if (_waccess(path, 0) != 0) {
          CString caption;
          this->GetWindowText(caption);
          this->MessageBox(L"对应的Dwg文件不存在(可能是图库不全的缘故)!", caption, MB_OK);
        }
        m_trees.AddTreeRow(path, picker.SelectedName());
      }
    }
    // Reached after both OK and cancel, so that BeginEditorCommand is always matched.
    this->CompleteEditorCommand(TRUE);
  }
  void OnMoveUp() { m_trees.MoveUp(); }
  void OnMoveDown() { m_trees.MoveDown(); }
  void OnRemove() { m_trees.Remove(); }
  void OnClear() { m_trees.Clear(); }
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam) { return MoveDialogOnPress(*this, wParam, lParam); }
};
