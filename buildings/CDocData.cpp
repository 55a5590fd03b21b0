#include "buildings/CDocData.h"

namespace {

// Made when the module loads, before its entry point runs.
CDocData docData;

}  // namespace

CDocData::CDocData() {
  m_planeFillColor.setColorIndex(2);
  m_shadowFillColor.setColorIndex(252);
  m_floorLabelColor.setColorIndex(7);
}

CDocData& ArchDocData() { return docData; }
