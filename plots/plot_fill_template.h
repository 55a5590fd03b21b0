#pragma once
// The templates of the two fill dialogs, alike but for their target row ("地块类别" with "填充子项", or "填充
// 对象" with "闭合预处理"), the labels of the pattern rows and their sizes.
#include "win/base_types.h"

enum class PlotFillTemplateKind { kClass, kSelection };

void AddPlotFillTemplate(HINSTANCE module, UINT id, PlotFillTemplateKind kind);
