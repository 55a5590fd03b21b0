/*
 * Binds a single control to the page and lets OnNext end the modal run with kWizardNext as its
 * result.
 */
#pragma once
// The wizard's welcome page: Next or Cancel.
#include "wizard_page.h"

class CDlgIntroPage : public CWizardPage {
 public:
  explicit CDlgIntroPage(CWnd* parent = nullptr);
  static void AddTemplate(HINSTANCE module);
  BOOL OnInitDialog() override;
  void OnNext() { EndDialog(kWizardNext); }

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  CStaticEx m_prompt;
};
