#include "ed/draggen.h"

#include "ed/prompts.h"
#include "ed/selset.h"

namespace {

void askTransform(int (*scnf)(ads_point, ads_matrix), const AcGePoint3d& cursor) {
  if (!scnf) return;
  ads_point pt = {cursor.x, cursor.y, cursor.z};
  ads_matrix m = {};
  scnf(pt, m);
}

}  // namespace

int acedDragGen(const ads_name ss, const ACHAR* prompt, int cursor, int (*scnf)(ads_point pt, ads_matrix mt),
                ads_point result) {
  (void)cursor;
  korvel::InputControls controls = korvel::takeInputControls();
  if (!korvel::selectionSetEntities(ss)) return RTERROR;
  std::wstring text = prompt ? prompt : L"";
  for (bool show = true;; show = false) {
    korvel::DragAnswer answer = korvel::promptDrag(korvel::DragValue::kPoint, text, show, nullptr, controls);
    if (answer.status != RTNORM) return answer.status;
    askTransform(scnf, answer.point);
    if (answer.sample) continue;
    if (result) {
      result[0] = answer.point.x;
      result[1] = answer.point.y;
      result[2] = answer.point.z;
    }
    return RTNORM;
  }
}
