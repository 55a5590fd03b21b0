#pragma once
// The paint messages the self-painted controls of the desktop programs answer,
// numbered as on the desktop.
#include "win/base_types.h"

constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_ERASEBKGND = 0x0014;
