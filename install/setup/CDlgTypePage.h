#pragma once
// The wizard's install type page: typical, compact or complete.
#include "ui/button.h"
#include "wizard_page.h"

class CDlgTypePage : public CWizardPage {
 public:
  explicit CDlgTypePage(CWnd* parent = nullptr);
  static void AddTemplate(HINSTANCE module);
  BOOL OnInitDialog() override;
  void OnTypical() { choose(m_typical); }
  void OnCompact() { choose(m_compact); }
  void OnComplete() { choose(m_complete); }
  void OnBack() { endWith(kWizardBack); }
  void OnNext() { endWith(kWizardNext); }

  int m_nInstallType = 2;  // 0 typical, 1 compact, 2 complete; copied in and out by the wizard

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  // Keeps the three radios exclusive: each starts a group of its own.
  void choose(CButton& radio);
  void endWith(int result);
  CButton m_typical;
  CButton m_compact;
  CButton m_complete;
};
