#include "indices/CDlgPublicProjectIndex.h"

namespace {

constexpr const wchar_t* kHeadings[] = {L"项目名称", L"数量", L"单位", L"备注"};
constexpr int kWidths[] = {100, 100, 80, 140};
constexpr IndexTableRow kRows[] = {
    {L"总用地面积", L"公顷"},
    {L"居住建筑用地", L"公顷"},
    {L"公共建筑用地", L"公顷"},
    {L"道路广场用地", L"公顷"},
    {L"集中绿化用地", L"公顷"},
    {L"总建筑面积", L"m2"},
    {L"居住建筑面积", L"m2"},
    {L"公共建筑面积", L"m2"},
    {L"总建筑占地面积", L"m2"},
    {L"总居住户数", L"户"},
    {L"总居住人口", L"人"},
    {L"住宅平均层数", L"层"},
    {L"居住建筑面积毛密度", L"m2/ha"},
    {L"居住建筑面积净密度", L"m2/ha"},
    {L"建筑系数", L"%"},
    {L"人口毛密度", L"人/ha"},
    {L"人口净密度", L"人/ha"},
    {L"人均居住建筑用地", L"m2/ha"},
    {L"人均公共建筑用地", L"m2/ha"},
    {L"人均道路广场用地", L"m2/ha"},
    {L"人均绿化用地", L"m2/ha"},
    {L"工程量", L""},
    {L"拆迁房屋", L"m2"},
    {L"排水沟长度", L"m"},
    {L"围墙长度", L"m"},
    {L"挡土墙长度", L"m"},
    {L"土方量-填土", L"m3"},
    {L"土方量-挖土", L"m3"},
};
constexpr IndexTableForm kForm{CDlgPublicProjectIndex::IDD, L"公用工程指标表", kHeadings, kHeadings, kWidths, 29, kRows,
                               L"公用工程指标表.txt", L"公用工程指标表.dot", 300, 300};

}  // namespace

CDlgPublicProjectIndex::CDlgPublicProjectIndex(CWnd* pParent) : CIndexTableDialog(kForm, pParent) {}

void CDlgPublicProjectIndex::AddTemplate(HINSTANCE module) { CIndexTableDialog::AddTemplate(module, kForm); }
