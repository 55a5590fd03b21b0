#include "indices/CDlgCalArchArea.h"

#include "indices/IndexRecords.h"

namespace {

constexpr UINT kResource = 205;

}  // namespace

CDlgCalArchArea::CDlgCalArchArea(CWnd* pParent) : CArchTotalsDialog(kResource, ReadArchJZArea, pParent) {}

void CDlgCalArchArea::AddTemplate(HINSTANCE module) {
  korvelAddDialogTemplate(module, Template(kResource, L"统计建构筑面积---单位(平方米)",
                                           {L"总建构筑面积:", L"居住建筑面积:", L"公共建筑面积:", L"工业建筑面积:"}));
}
