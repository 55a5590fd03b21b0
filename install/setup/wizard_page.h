#pragma once
// What the six pages of the installer's wizard share: their template frame
// (size, caption, heading, separator, maker's line, navigation buttons), the
// results that move the wizard, and the heading with its shadow.
#include <vector>

#include "CStaticEx.h"
#include "ui/dialog.h"

// Dialog, control and string ids of the installer.
constexpr UINT IDD_SETUP_FRAME = 102;
constexpr UINT IDD_INTRO_PAGE = 129;
constexpr UINT IDD_COMPACT_PAGE = 134;
constexpr UINT IDD_PATH_PAGE = 135;
constexpr UINT IDD_INSTALL_PAGE = 136;
constexpr UINT IDD_FINISH_PAGE = 137;
constexpr UINT IDD_TYPE_PAGE = 144;
constexpr UINT IDC_NEXT = 1000;
constexpr UINT IDC_BACK = 1001;
constexpr UINT IDC_HEADING = 1002;
constexpr UINT IDS_CHOOSE_DESTINATION = 102;
constexpr UINT IDS_INSTALL_CANCEL = 103;

// The results a page ends with (IDCANCEL asks before the wizard ends).
constexpr int kWizardBack = 0x3023;
constexpr int kWizardNext = 0x3024;
constexpr int kWizardEnd = 0x3025;

// The caption of every page, and of the frame while the wizard runs.
inline constexpr const wchar_t* kWizardCaption = L"KORVEL V6.0 安装向导";

// A page's template: the shared frame around the page's own controls.
DialogTemplate WizardPageTemplate(UINT id, std::vector<ControlTemplate> controls);
// The navigation buttons a page places at the bottom right, in this order.
ControlTemplate WizardBackButton();
ControlTemplate WizardNextButton(const wchar_t* text = L"下一步");
ControlTemplate WizardCancelButton();

class CWizardPage : public CDialog {
 public:
  CWizardPage(UINT id, CWnd* parent) : CDialog(id, parent) {}
  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  CStaticEx m_heading;
};
