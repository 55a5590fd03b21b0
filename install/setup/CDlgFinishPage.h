#pragma once
// The wizard's last page: Finish, opening readme.txt of the install folder when asked.
#include <string>

#include "ui/button.h"
#include "wizard_page.h"

class CDlgFinishPage : public CWizardPage {
 public:
  explicit CDlgFinishPage(CWnd* parent = nullptr);
  static void AddTemplate(HINSTANCE module);
  BOOL OnInitDialog() override;
  void OnFinish();

  std::string m_destination;  // GBK; copied in by the wizard

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CButton m_readme;
};
