/*
 * Chains a -3 node and a 1001 node with the application name into a selection filter and copies
 * the ids found.
 */
#include "roads/annotation/RecordSelection.h"

#include "ed/ssget.h"
#include "rx/resbuf.h"

void SelectAllWithApplication(const ACHAR* application, AcDbObjectIdArray& ids) {
  ids.removeAll();
  resbuf* head = acutNewRb(-3);
  head->rbnext = acutNewRb(1001);
  acutSetRbString(head->rbnext, application);
  ResbufChain filter(head);
  for (const AcDbObjectId& id : korvelSelectAll(filter.get())) ids.append(id);
}
