#pragma once
// The stall dimensions of each vehicle class and parking style, and the styles a class offers.
#include "ui/array.h"
#include "ui/cstring.h"

// The four dimensions of a class and style, in metres.
struct StallDimensions {
  double spacing = 0;           // 停车间距 P
  double bandWidth = 0;         // 停车带宽 B
  double aisleWidth = 0;        // 通道宽度 A
  double departAisleWidth = 0;  // 发车通道宽度 D
};

// The vehicle classes in the order the dialog lists them.
const CStringArray& VehicleClasses();
// True for the two small-car classes (ignoring case), whose styles are parking styles.
bool IsSmallCarClass(const CString& vehicleClass);
// The styles the class offers, in order: eight parking styles for the small classes, five departure
// styles for every other class.
CStringArray ParkingStyles(const CString& vehicleClass);
// The dimensions of the class (ignoring case; an unknown class takes the last block) and style (ignoring
// case); false when the class's block has no such style.
bool LookUpStallDimensions(const CString& vehicleClass, const CString& style, StallDimensions& dimensions);
