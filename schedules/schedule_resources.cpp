#include "schedules/schedule_resources.h"

#include "schedules/CDlgHatchArea.h"

void AddScheduleTemplates(HINSTANCE module) { CDlgHatchArea::AddTemplate(module); }
