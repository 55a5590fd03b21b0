#include "indices/CDlgEconomyIndex.h"

namespace {

constexpr const wchar_t* kHeadings[] = {L"项目名称", L"数量", L"单位", L"备注"};
// The grid's own heading row sets its texts off with blanks.
constexpr const wchar_t* kGridHeadings[] = {L"       项目名称", L"           数量", L"       单位",
                                            L"                 备注"};
constexpr int kWidths[] = {100, 100, 80, 135};
constexpr IndexTableRow kRows[] = {
    {L"用地面积", L"公顷"}, {L"建筑总面积", L"公顷"}, {L"  居住建筑面积", L"平方米"}, {L"  公共建筑面积", L"平方米"},
    {L"建筑密度", L"%"},    {L"容积率", L"m2/ha"},    {L"绿地率", L"%"},                {L"居住人口", L"人"},
    {L"居住户数", L"户"},
};
constexpr IndexTableForm kForm{CDlgEconomyIndex::IDD, L"规划经济指标表", kHeadings, kGridHeadings, kWidths, 10, kRows,
                               L"城市规划经济指标表.txt", L"城市规划经济指标表.dot", 300, 190};

}  // namespace

CDlgEconomyIndex::CDlgEconomyIndex(CWnd* pParent) : CIndexTableDialog(kForm, pParent) {}

void CDlgEconomyIndex::AddTemplate(HINSTANCE module) { CIndexTableDialog::AddTemplate(module, kForm); }
