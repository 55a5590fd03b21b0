/*
 * Passes one module handle to the template registration of each dialog class in turn; a further
 * dialog of this family needs its call added here.
 */
#include "schedules/schedule_resources.h"

#include "common/CDlgExport.h"
#include "schedules/CDlgAddCol.h"
#include "schedules/CDlgContourDim.h"
#include "schedules/CDlgFill.h"
#include "schedules/CDlgFillDim.h"
#include "schedules/CDlgGatherContour.h"
#include "schedules/CDlgHatchArea.h"
#include "schedules/CDlgMTreeSchedule.h"
#include "schedules/CDlgTreeSchedule.h"
#include "schedules/CDlgTreeScheduleSet.h"

void AddScheduleTemplates(HINSTANCE module) {
  CDlgHatchArea::AddTemplate(module);
  CDlgTreeSchedule::AddTemplate(module);
  CDlgMTreeSchedule::AddTemplate(module);
  // CScheduleDialog has no include of its own here; its declaration arrives through one of the
  // headers above.
  CScheduleDialog::AddMenuTemplate(module);
  CDlgAddCol::AddTemplate(module);
  CDlgTreeScheduleSet::AddTemplate(module);
  CDlgExport::AddTemplate(module);
  CDlgGatherContour::AddTemplate(module);
  CDlgContourDim::AddTemplate(module);
  CDlgFill::AddTemplate(module);
  CDlgFillDim::AddTemplate(module);
}
