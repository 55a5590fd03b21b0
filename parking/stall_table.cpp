/*
 * Holds the stall dimensions as constant blocks of rows and answers two questions from them: which
 * styles a vehicle class offers, and what dimensions a class and style have. A lookup first picks
 * a block by class name, then scans it for the style name. The style list reads its names from one
 * small and one large block, so the two blocks of a kind need the same names.
 */
#include "parking/stall_table.h"

#include <span>

namespace {

struct StallRow {
  const wchar_t* style;
  StallDimensions dimensions;
};

constexpr StallRow kSmallI[] = {
    {L"平行前进停车", {9.5, 3.3, 4.0, 0}},  {L"30度前进停车", {6.6, 6.1, 5.0, 0}},
    {L"45度前进停车", {4.7, 6.9, 5.0, 0}},  {L"45度交叉前进停车", {4.7, 5.8, 5.0, 0}},
    {L"60度前进停车", {3.8, 7.3, 6.0, 0}},  {L"60度后退停车", {3.8, 7.3, 5.5, 0}},
    {L"90度前进停车", {3.3, 6.5, 10.0, 0}}, {L"90度后退停车", {3.3, 6.5, 7.0, 0}},
};
constexpr StallRow kSmallII[] = {
    {L"平行前进停车", {7.5, 2.8, 4.0, 0}}, {L"30度前进停车", {5.6, 5.2, 4.0, 0}},
    {L"45度前进停车", {4.0, 5.9, 4.0, 0}}, {L"45度交叉前进停车", {4.0, 4.9, 4.0, 0}},
    {L"60度前进停车", {3.2, 6.2, 5.0, 0}}, {L"60度后退停车", {3.2, 6.2, 4.5, 0}},
    {L"90度前进停车", {2.8, 5.5, 9.5, 0}}, {L"90度后退停车", {2.8, 5.5, 6.0, 0}},
};
constexpr StallRow kLargeI[] = {
    {L"平行后退发车", {15.4, 3.6, 4.5, 0}},   {L"30度前进发车", {7.2, 8.8, 4.0, 5.5}},
    {L"45度前进发车", {5.1, 10.6, 6.5, 6.0}}, {L"60度前进发车", {4.2, 11.7, 9.0, 7.0}},
    {L"90度前进发车", {3.6, 11.4, 12.0, 11.9}},
};
constexpr StallRow kLargeOther[] = {
    {L"平行后退发车", {13.2, 3.5, 4.5, 0}},  {L"30度前进发车", {7.0, 7.6, 4.0, 5.0}},
    {L"45度前进发车", {4.95, 9.0, 6.0, 5.5}}, {L"60度前进发车", {4.0, 9.75, 8.0, 6.5}},
    {L"90度前进发车", {3.5, 9.2, 10.0, 9.7}},
};

// The order is also an index: BlockOf and IsSmallCarClass pick entries by position, so reordering
// the names would move classes onto other blocks.
constexpr const wchar_t* kClasses[] = {L"小型车类Ⅰ", L"小型车类Ⅱ", L"大型车类Ⅰ", L"大型车类Ⅱ"};

std::span<const StallRow> BlockOf(const CString& vehicleClass) {
  if (vehicleClass.CompareNoCase(kClasses[0]) == 0) return kSmallI;
  if (vehicleClass.CompareNoCase(kClasses[1]) == 0) return kSmallII;
  if (vehicleClass.CompareNoCase(kClasses[2]) == 0) return kLargeI;
  return kLargeOther;
}

}  // namespace

const CStringArray& VehicleClasses() {
  static const CStringArray classes = [] {
    CStringArray list;
    for (const wchar_t* c : kClasses) list.Add(c);
    return list;
  }();
  return classes;
}

bool IsSmallCarClass(const CString& vehicleClass) {
  return vehicleClass.CompareNoCase(kClasses[0]) == 0 || vehicleClass.CompareNoCase(kClasses[1]) == 0;
}

CStringArray ParkingStyles(const CString& vehicleClass) {
  CStringArray styles;
  // The explicit span gives both branches one type, as the two arrays hold eight and five rows.
  for (const StallRow& row : IsSmallCarClass(vehicleClass) ? std::span<const StallRow>(kSmallI) : kLargeOther)
    styles.Add(row.style);
  return styles;
}

bool LookUpStallDimensions(const CString& vehicleClass, const CString& style, StallDimensions& dimensions) {
  for (const StallRow& row : BlockOf(vehicleClass))
    if (style.CompareNoCase(row.style) == 0) {
      // Written on a match alone, so after false the caller's old values remain.
      dimensions = row.dimensions;
      return true;
    }
  return false;
}
