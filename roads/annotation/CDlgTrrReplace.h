#pragma once
// CDlgTrrReplace: swaps the block of picked trees (or of every tree of that block) for a tree drawing of the
// block library, each tree keeping its place and, times the size factor, its size.
#include "common/CNumEdit.h"
#include "db/objectid.h"
#include "rx/array.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"
#include "ui/cstring.h"
#include "ui/edit.h"

class CDlgTrrReplace : public CAcUiDialog {
 public:
  enum { IDD = 230, IDC_FACTOR = 249, IDC_PICK = 263, IDC_CHOOSE = 314, IDC_PATH = 315, IDC_NAME = 316, IDC_ALL = 317 };

  explicit CDlgTrrReplace(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnPickTree();
  void OnChooseReplacement();
  // Switches the references to the replacement block and rescales them, each keeping its mirrors; a reference
  // that cannot be opened (on a locked layer), or for which the new block has no size, is left as it was, and a
  // line says how many were.
  void ReplaceTrees(AcDbObjectIdArray references, CString dwgPath, double factor);

  int m_bAll = 1;
  double m_dFactor = 1.0;
  CString m_strPath;
  AcDbObjectId m_block;
  AcDbObjectIdArray m_references;
  CString m_strBlockName;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);

  CNumEdit m_editFactor;
  CEdit m_editPath, m_editName;
  CButton m_chkAll;
};

// The body of REPLACETREE.
void ReplaceTree();
