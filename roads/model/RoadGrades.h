#pragma once
// The road grades of each road type (0 公路型, 1 城市型, 2 居住型), as the road dialogs list them.
#include <cstddef>
#include <vector>

// The row of a road type in the grade lists: any type but 0 and 1 has the residential grades.
size_t RoadTypeRow(int type);
// The grades of the type, in list order.
const std::vector<const wchar_t*>& RoadGradesOfType(int type);
