#include "roads/model/CDocData.h"

namespace {

AcCmColor IndexColor(Adesk::UInt16 index) {
  AcCmColor color;
  color.setColorIndex(index);
  return color;
}

// Built when the module loads, before its entry point runs.
CDocData roadDocData;

}  // namespace

CDocData::CDocData()
    : m_carriagewayFillColor(IndexColor(3)), m_sidewalkFillColor(IndexColor(2)), m_hintFillColor(IndexColor(7)) {
  acDocManager->addReactor(this);
}

CDocData::~CDocData() {
  acDocManager->removeReactor(this);
  // A tip still shown when the module goes away unregisters itself with its drawing as it is deleted.
  tipWindows.clear();
}

void CDocData::documentToBeDestroyed(AcApDocument* doc) { tipWindows.erase(doc); }

CDocData& RoadDocData() { return roadDocData; }

double ConvertRememberedValue(double value, int savedUnitFlag, int unitFlag) {
  if ((savedUnitFlag != 0) == (unitFlag != 0)) return value;
  return unitFlag != 0 ? value * 1000.0 : value / 1000.0;
}
