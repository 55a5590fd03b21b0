#include "plots/CDocData.h"

namespace {

// Made when the module loads, before its entry point runs, and gone when it unloads.
CDocData docData;

}  // namespace

CDocData::CDocData() {
  m_patternColor.setColorIndex(2);
  m_blockColor.setColorIndex(1);
  for (int item = 0; item < 11; ++item) m_labelItems.append(0);
}

CDocData& PlotDocData() { return docData; }
