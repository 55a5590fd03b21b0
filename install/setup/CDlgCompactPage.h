#pragma once
// The wizard's licence page: Next is enabled only while "同意" is checked.
#include "ui/button.h"
#include "ui/edit.h"
#include "wizard_page.h"

class CDlgCompactPage : public CWizardPage {
 public:
  explicit CDlgCompactPage(CWnd* parent = nullptr);
  static void AddTemplate(HINSTANCE module);
  // The agreement shown, lines separated by CR LF.
  static const wchar_t* AgreementText();
  BOOL OnInitDialog() override;
  void OnAgree();
  void OnDisagree();
  void OnBack() { EndDialog(kWizardBack); }
  void OnNext() { EndDialog(kWizardNext); }

  int m_nAgree = 0;  // the agreement flag, copied in and out by the wizard

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  void setAgreement(bool agreed);
  CEdit m_agreement;
  CButton m_disagree;
  CButton m_agree;
  CButton m_next;
};
