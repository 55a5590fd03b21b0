#include "indices/CDlgColligateIndex.h"

namespace {

constexpr const wchar_t* kHeadings[] = {L"项目名称", L"数量", L"单位", L"所占比重(%)", L"人均面积(m2/人)"};
constexpr int kWidths[] = {120, 80, 50, 80, 100};
constexpr IndexTableRow kRows[] = {
    {L"居住区规划总用地", L"ha"},
    {L"1.居住区用地", L"ha"},
    {L"(1)住宅用地", L"ha"},
    {L"(2)公共建筑用地", L"ha"},
    {L"(3)道路用地", L"ha"},
    {L"(4)公共绿地用地", L"ha"},
    {L"2.其它用地", L"ha"},
    {L"居住户(套)数", L"户(套)"},
    {L"居住人数", L"人"},
    {L"户均人口", L"人/户"},
    {L"建筑总面积", L"万m2"},
    {L"1.居住区用地内建筑总面积", L"万m2"},
    {L"(1)住宅建筑面积", L"万m2"},
    {L"(2)公共建筑面积", L"万m2"},
    {L"2.其它建筑面积", L"万m2"},
    {L"住宅平均层数", L"层"},
    {L"高层住宅比例", L"%"},
    {L"中高层住宅比例", L"%"},
    {L"人口毛密度", L"人/ha"},
    {L"人口净密度", L"人/ha"},
    {L"住宅建筑套密度(毛)", L"套/ha"},
    {L"住宅建筑套密度(净)", L"套/ha"},
    {L"住宅面积毛密度", L"万m2/ha"},
    {L"住宅面积净密度", L"万m2/ha"},
    {L"居住区建筑面积(毛)密度", L"万m2/ha"},
    {L"住宅建筑净密度", L"%"},
    {L"总建筑密度", L"%"},
    {L"绿地率", L"%"},
    {L"拆建比", L"%"},
    {L"土地开发费", L"万元/ha"},
    {L"住宅单方综合造价", L"元/m2"},
};
constexpr IndexTableForm kForm{CDlgColligateIndex::IDD, L"规划综合技术指标表", kHeadings, kHeadings, kWidths, 32, kRows,
                               L"规划综合技术指标表.txt", L"规划综合技术指标表.dot", 310, 300};

}  // namespace

CDlgColligateIndex::CDlgColligateIndex(CWnd* pParent) : CIndexTableDialog(kForm, pParent) {}

void CDlgColligateIndex::AddTemplate(HINSTANCE module) { CIndexTableDialog::AddTemplate(module, kForm); }
