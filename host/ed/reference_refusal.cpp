#include "ed/reference_refusal.h"

#include <string>

#include "db/blockref.h"
#include "ui/input_source.h"
#include "ui/output_sink.h"

namespace {

std::wstring reason(Acad::ErrorStatus why) {
  switch (why) {
    case Acad::eOutOfRange:
      return L"块参照分解出的对象多于 " + std::to_wstring(AcDbBlockReference::kMostExplodedPieces) + L" 个";
    case Acad::eOnLockedLayer:
      return L"块参照在锁定的图层上";
    default:
      return L"块参照中有对象无法放到参照所示之处";
  }
}

}  // namespace

void korvelReferenceRefused(Acad::ErrorStatus why, std::wstring_view outcome) {
  const std::wstring line = reason(why) + L"，" + std::wstring(outcome);
  korvelShow(line);
  korvelInputSource().requestFailed(line);
}
