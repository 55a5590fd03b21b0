#pragma once
// The drawing's scale record: the xrecord "比例字高" under the named-object dictionary entry "系统初始化",
// holding the scale denominator, the text height and the unit flag (0 for metre drawings, otherwise
// millimetres).

// Reads the scale and the unit flag; 1 when the record holds at least one item, else 0 with the defaults
// 1000 and 0.
int GetDrawingScale(int& scale, int& unitFlag);
// The drawing's text height: the record's second item as a 16-bit integer; 1 when the record has it, else
// 0 with the height 5.
int GetScaleTextHeight(int& height);
