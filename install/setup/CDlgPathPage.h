#pragma once
// The wizard's destination page: the install folder, typed or browsed to.
#include <string>

#include "ui/edit.h"
#include "wizard_page.h"

class CDlgPathPage : public CWizardPage {
 public:
  explicit CDlgPathPage(CWnd* parent = nullptr);
  static void AddTemplate(HINSTANCE module);
  BOOL OnInitDialog() override;
  void OnBrowse();
  void OnNext();
  void OnBack() { EndDialog(kWizardBack); }

  // The browsed folder with the maker's and the product's folders below it:
  // D:\ gives D:\Brenmoor\KORVEL, D:\Apps gives D:\Apps\Brenmoor\KORVEL.
  static std::string DestinationBelow(std::string folder);

  std::string m_destination;  // GBK; copied in and out by the wizard

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CEdit m_folder;
};
