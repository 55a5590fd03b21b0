/*
 * Keeps a single class descriptor per name in the class dictionary.
 */
#include "paths/path_class.h"

void RegisterPathClass(AcRxClass* cls) {
  AcRxClass* known = acrxFindClass(cls->name());
  if (known == cls) return;
  if (known) acrx_abort(L"Class mismatch");
  acrxRegisterClass(cls);
}
