#pragma once
// CDlgSelPoltType: the class picker. It shows the class catalogue as a tree (main classes of "地块主表" at the
// root, every deeper level of the city or village data table beneath its parent) and hands back the code, name
// and colour index of the class chosen. Its context menu adds main classes and codes to the catalogue and
// deletes codes, written to the catalogue at once.
#include "plots/CPlotClassDatabase.h"
#include "plots/CPoltTreeCtrl.h"
#include "ui/acui_dialog.h"
#include "ui/button.h"

class CDlgSelPoltType : public CAcUiDialog {
 public:
  enum { IDD = 201, IDC_TREE = 217 };

  explicit CDlgSelPoltType(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // The classification: exactly "城市用地" lists the city data table, any other text the village one.
  CString m_strLandKind = L"城市用地";
  // The class chosen by OK: code and name trimmed, and the colour index of its catalogue row (1 without one).
  CString m_strCode;
  CString m_strName;
  int m_nColorIndex = 1;
  CString m_strInstallPath;
  CPlotClassDatabase m_db;
  CString m_strDataTable;
  // Every row of the data table, codes and names, untrimmed, in table order.
  CStringArray m_dataCodes;
  CStringArray m_dataNames;
  CButton m_btnOK;
  CButton m_btnCancel;
  CPoltTreeCtrl m_tree;

  void NewClassCode();
  void NewMainClass();
  void DeleteClassCode();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  // The data-table entries one character longer than the code that contain it, as indices.
  void CollectChildCodes(const CString& code, AcArray<int>& children) const;
  // Appends the item of a class under the parent, then every class beneath it.
  void InsertClassItem(HTREEITEM parent, const CString& code, const CString& name);
  // Asks for a new class and, unless the table has its code, writes it and appends its item under `parent`.
  void AddClass(int subCode, const CString& parentCode, const wchar_t* table, const wchar_t* caption,
                HTREEITEM parent);
};

// A class chosen in the picker.
struct PickedPlotClass {
  CString code;
  CString name;
  int colorIndex = 1;
};

// Opens the class picker from a button of a dialog of the module: the caller hands the screen to the editor and
// hides, the module's resources are made current for the picker, and afterwards the caller completes the editor
// command and shows again. `landKind` (null: the picker's default, city land) chooses the classification. 1 with
// the class when the user chose one with OK.
int PickPlotClass(CAcUiDialog& caller, const CString* landKind, PickedPlotClass& picked);
