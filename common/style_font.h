#pragma once
// The font lists of the label and table settings: filled (behind the progress meter "请稍候...") with the font of a
// text style selected.
#include "common/CFontCombo.h"

void FillFontListWithStyleFont(CFontCombo& combo, const wchar_t* style);
