#pragma once
// CDlgColligateIndex (dialog 202, "规划综合技术指标表"): the comprehensive technical indices of a residential plan: its land by use, households and residents, floor areas, storeys, densities, ratios and costs.
#include "indices/CIndexTableDialog.h"

class CDlgColligateIndex : public CIndexTableDialog {
 public:
  enum { IDD = 202 };

  explicit CDlgColligateIndex(CWnd* pParent = nullptr);
  static void AddTemplate(HINSTANCE module);
};
