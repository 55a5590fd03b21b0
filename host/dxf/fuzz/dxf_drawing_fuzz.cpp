// Feeds arbitrary bytes to the DXF reader and draws what it accepted as a
// user sees it: the picture (korvelcad --svg) and a slide of its extents
// (MSLIDE after ZOOM E). Neither may crash, nor do what the sanitizers
// report.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "db/database.h"
#include "dxf/dxfreader.h"
#include "gi/drawing_slide.h"
#include "gi/drawing_svg.h"

namespace {

// Draws in the drawing as korvelcad does, its drawing the working one.
class Working {
 public:
  explicit Working(AcDbDatabase& db) { acdbHostApplicationServices()->setWorkingDatabase(&db); }
  ~Working() { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }
  Working(const Working&) = delete;
  Working& operator=(const Working&) = delete;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::wstring error;
  AcDbDatabase db(false, true);
  if (korvel::dxf::readDatabase(db, text, error) != Acad::eOk) return 0;
  const Working working(db);
  gi::drawingSvg(db);
  AcGePoint3d lower, upper;
  if (!db.spaceBounds(db.modelSpaceId(), lower, upper)) upper = AcGePoint3d(1, 1, 0);
  gi::drawingSlide(db, {lower.x, lower.y}, {upper.x, upper.y}, 1024, 768).encode();
  return 0;
}
