#include "ed/inputpoint.h"

#include <algorithm>

Acad::ErrorStatus AcEdInputPointManager::addPointMonitor(AcEdInputPointMonitor* monitor) {
  if (!monitor) return Acad::eNullObjectPointer;
  if (std::find(monitors_.begin(), monitors_.end(), monitor) != monitors_.end()) return Acad::eDuplicateKey;
  monitors_.push_back(monitor);
  return Acad::eOk;
}

Acad::ErrorStatus AcEdInputPointManager::removePointMonitor(AcEdInputPointMonitor* monitor) {
  auto it = std::find(monitors_.begin(), monitors_.end(), monitor);
  if (it == monitors_.end()) return Acad::eKeyNotFound;
  monitors_.erase(it);
  return Acad::eOk;
}

void AcEdInputPointManager::notify(const AcGePoint3d& point) {
  std::vector<AcEdInputPointMonitor*> snapshot = monitors_;
  for (AcEdInputPointMonitor* m : snapshot) {
    if (std::find(monitors_.begin(), monitors_.end(), m) == monitors_.end()) continue;
    bool append = false;
    ACHAR* extra = nullptr;
    m->monitorInputPoint(append, extra, nullptr, document_, true, 0, last_, point, point, point, point, 0, point,
                         nullptr);
  }
  last_ = point;
}
