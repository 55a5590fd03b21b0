#include "office/dispatch.h"

IDispatch::~IDispatch() = default;

unsigned long IDispatch::AddRef() { return ++references_; }

unsigned long IDispatch::Release() {
  const unsigned long left = --references_;
  if (left == 0) delete this;
  return left;
}
