#include "db/objectid.h"

#include <functional>

const AcDbObjectId AcDbObjectId::kNull;

bool AcDbObjectId::operator<(const AcDbObjectId& o) const {
  if (stub_ == o.stub_) return false;
  if (!stub_ || !o.stub_) return !stub_;
  if (stub_->database != o.stub_->database) return std::less<const void*>()(stub_->database, o.stub_->database);
  if (stub_->handle != o.stub_->handle) return stub_->handle < o.stub_->handle;
  return std::less<const void*>()(stub_, o.stub_);
}
