#include "indices/CDlgCalArchZDArea.h"

#include "indices/IndexRecords.h"

namespace {

constexpr UINT kResource = 206;

}  // namespace

CDlgCalArchZDArea::CDlgCalArchZDArea(CWnd* pParent) : CArchTotalsDialog(kResource, ReadArchZDArea, pParent) {}

void CDlgCalArchZDArea::AddTemplate(HINSTANCE module) {
  korvelAddDialogTemplate(
      module, Template(kResource, L"统计建构筑占地面积---单位(平方米)",
                       {L"总建构筑占地面积:", L"居住建筑占地面积:", L"公共建筑占地面积:", L"工业建筑占地面积:"}));
}
