#pragma once
// DIMCONTOURLINE and the Z labels: texts of the elevation of picked contours, or of a Z the user confirms for any
// picked line, on layer and in style "等高线标注"; 设置 opens the label settings.
void CmdDimContourLine();
void LabelLineZ();
