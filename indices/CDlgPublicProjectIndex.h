#pragma once
// CDlgPublicProjectIndex (dialog 203, "公用工程指标表"): the public-works indices: land by use, floor areas, households, densities, land per person and the quantities of the works.
#include "indices/CIndexTableDialog.h"

class CDlgPublicProjectIndex : public CIndexTableDialog {
 public:
  enum { IDD = 203 };

  explicit CDlgPublicProjectIndex(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);
};
