#include "ed/reference_refusal.h"

#include <string>

#include "db/blockref.h"
#include "ui/failed_line.h"

std::wstring korvelReferenceRefusalReason(Acad::ErrorStatus why) {
  switch (why) {
    case Acad::eOutOfRange:
      return L"块参照分解出的对象多于 " + std::to_wstring(AcDbBlockReference::kMostExplodedPieces) + L" 个";
    case Acad::eOnLockedLayer:
      return L"块参照在锁定的图层上";
    case Acad::eReferenceClipped:
      return L"块参照有剪裁，分解会显出剪裁所隐藏的对象";
    default:
      return L"块参照中有对象无法放到参照所示之处";
  }
}

void korvelReferenceRefused(Acad::ErrorStatus why, std::wstring_view outcome) {
  korvelFailedLine(korvelReferenceRefusalReason(why) + L"，" + std::wstring(outcome));
}
