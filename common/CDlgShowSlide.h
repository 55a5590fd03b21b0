#pragma once
// CDlgShowSlide: the modal picker that shows the previews of up to fifteen
// drawings at a time (three rows of five), pages through a list of names with
// "<<" and ">>", and returns the file name of the drawing the user picked.
// The caller sets the folder, the names, an optional name to start from and
// the caption and label texts, runs the dialog and reads m_strSelName.
#include "common/CDWGStatic.h"
#include "ui/afx.h"
#include "ui/button.h"
#include "ui/dialog.h"

class CDlgShowSlide : public CDialog {
 public:
  enum {
    IDD = 102,
    IDC_THUMB_FIRST = 233,
    IDC_THUMB_LAST = 247,
    IDC_PREV = 252,
    IDC_NEXT = 253,
    IDC_NAME = 312,
    IDC_LABEL = 321,
  };
  static constexpr int kPageSize = IDC_THUMB_LAST - IDC_THUMB_FIRST + 1;
  // Background of the highlighted thumbnail (blue, as a Windows colour value).
  static constexpr COLORREF kMarkColour = 0xFF0000;

  explicit CDlgShowSlide(CWnd* pParent = nullptr);
  // Registers the picker's template 102 under `module`.
  static void AddTemplate(HINSTANCE module);

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // Folder of the drawings, ending with a backslash.
  CString m_strFolder;
  // After OK: the chosen file name without folder, upper-cased, ending ".DWG".
  CString m_strSelName;
  // The name to start the first page from; empty starts at the first name.
  CString m_strInitName;
  // The names to show, in order.
  CStringArray m_names;
  CString m_strCaption = L"选择填充图案";
  CString m_strLabel = L"当前类型:";
  // Index in m_names of the current page's first thumbnail.
  int m_nFirst = 0;

  CDWGStatic& Thumbnail(int k) { return m_thumbs[k]; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void ShowPage();
  void Highlight(int k);
  void OnThumbnailClicked(UINT id);
  void OnThumbnailDblClk(UINT id);
  void OnPrevious();
  void OnNext();
  LRESULT OnLButtonDownMessage(WPARAM wParam, LPARAM lParam);
  // True when more than a page of names remains from m_nFirst on.
  bool MoreThanAPageLeft() const;

  CDWGStatic m_thumbs[kPageSize];
  CButton m_btnPrev;
  CButton m_btnNext;
  CStatic m_stName;
  CStatic m_stLabel;
  // The highlighted thumbnail; null before the first page is shown.
  CDWGStatic* m_pHighlighted = nullptr;
};
