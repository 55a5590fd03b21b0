#include "common/CAutoCompletionComboBox.h"

CAutoCompletionComboBox::CAutoCompletionComboBox() { MapReflect(CBN_EDITCHANGE, &CAutoCompletionComboBox::HandleCompletion); }

int CAutoCompletionComboBox::FindBestItem(const CString& typed) const {
  int best = -1;
  int bestPosition = 0;
  for (int i = 0; i < GetCount(); ++i) {
    CString item;
    GetLBText(i, item);
    const int position = item.Find(typed.GetString());
    if (position < 0 || (best >= 0 && position >= bestPosition)) continue;
    best = i;
    bestPosition = position;
  }
  return best;
}

void CAutoCompletionComboBox::HandleCompletion() {
  CString typed;
  GetWindowText(typed);
  const int best = FindBestItem(typed);
  if (best < 0 || best == GetCurSel()) return;
  ShowDropDown(TRUE);
  SetCurSel(best);
  // Selecting put the item's text into the edit part; the user's typing stays.
  SetWindowText(typed);
}
