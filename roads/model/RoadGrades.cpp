/*
 * Looks up the grade names of a road type; the row's place in the table is the type number, so the
 * row order must hold.
 */
#include "roads/model/RoadGrades.h"

namespace {

const std::vector<std::vector<const wchar_t*>> kGrades = {
    {L"高速公路", L"一级公路", L"二级公路", L"三级公路", L"四级公路"},
    {L"快速路", L"主干路", L"次干路", L"支路", L"区间路"},
    {L"居住区道路", L"小区路", L"组团路", L"宅间小路"},
};

}  // namespace

size_t RoadTypeRow(int type) { return type == 0 || type == 1 ? static_cast<size_t>(type) : 2; }

const std::vector<const wchar_t*>& RoadGradesOfType(int type) { return kGrades[RoadTypeRow(type)]; }
