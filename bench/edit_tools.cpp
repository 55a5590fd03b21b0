// The drawing edit tools over growing drawings, each timed at 1x and 100x the work side by side:
//   draw_order_front   a layer of 200 / 20 000 lines stacked to the front (ADJUSTDRAWORDER's OK)
//   set_z_zero         SETZAXISCOORDINATE over 100 / 10 000 entities (lines, 50-vertex 3D polylines, block
//                      references), with its progress meter and a display refresh per entity
//   along_line         DISPOSEALONGLINE placing 100 / 10 000 blocks along a line
//   line_team_offset   LINETEAMOFFEST's groups for 100 / 10 000 lines, two groups each
//   line_width         LINEWEIGHTADJUST over 100 / 10 000 lines and circles, each replaced by a polyline
//   part_save          PARKSAVE's cut and file over 100 / 10 000 lines and circles, a third of them crossing
//                      the window
// Each is a growth ratio: the time at 100x over 100 times the time at 1x, near 1 when the cost per entity stays
// the same as the drawing grows.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "bench_ratio.h"
#include "db/blockref.h"
#include "db/blocktable.h"
#include "db/circle.h"
#include "db/database.h"
#include "db/line.h"
#include "db/open.h"
#include "db/polyline3d.h"
#include "ed/cmdline.h"
#include "ed/docman.h"
#include "tools/edit/BlockToolCommands.h"
#include "tools/edit/CDlgPartSave.h"
#include "tools/edit/DrawOrderCommands.h"
#include "tools/edit/LineOffsetCommands.h"
#include "tools/edit/WidthRadiusCommands.h"
#include "tools/edit/ZAxisCommands.h"
#include "ui/array.h"

namespace {

AcDbObjectId append(AcDbDatabase& db, AcDbEntity* entity) {
  AcDbObjectPointer<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  space->appendAcDbEntity(id, entity);
  entity->close();
  return id;
}

AcDbObjectId treeBlock(AcDbDatabase& db) {
  AcDbObjectPointer<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
  auto* record = new AcDbBlockTableRecord();
  record->setName(L"TREE");
  AcDbObjectId block;
  table->add(block, record);
  record->appendAcDbEntity(new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 1.0));
  record->close();
  return block;
}

// Times `work` on a fresh drawing filled by `fill`, answering prompts from `answers`.
double seconds(const std::function<void(AcDbDatabase&)>& fill, const std::string& answers,
               const std::function<void()>& work) {
  auto db = std::make_unique<AcDbDatabase>(true);
  acdbHostApplicationServices()->setWorkingDatabase(db.get());
  acDocManager->newDocument()->setDatabase(db.get());
  fill(*db);
  std::istringstream input(answers);
  korvel::LineSource source(input, false);
  korvel::CommandLine::instance().setSource(&source);
  const auto t0 = std::chrono::steady_clock::now();
  work();
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  korvel::CommandLine::instance().setSource(nullptr);
  acDocManager->closeDocument();
  acdbHostApplicationServices()->setWorkingDatabase(nullptr);
  return took;
}

double drawOrder(int n) {
  return seconds(
      [n](AcDbDatabase& db) {
        for (int i = 0; i < n; ++i) {
          auto* line = new AcDbLine(AcGePoint3d(0, i, 0), AcGePoint3d(10, i, 0));
          line->setLayer(L"0");
          append(db, line);
        }
      },
      "", [] {
        CStringArray layers;
        layers.Add(L"0");
        StackLayersInOrder(layers);
      });
}

double setZ(int n) {
  return seconds(
      [n](AcDbDatabase& db) {
        const AcDbObjectId tree = treeBlock(db);
        for (int i = 0; i < n; ++i) {
          if (i % 3 == 0) {
            append(db, new AcDbLine(AcGePoint3d(0, i, 5), AcGePoint3d(10, i, 5)));
          } else if (i % 3 == 1) {
            AcGePoint3dArray points;
            for (int k = 0; k < 50; ++k) points.append(AcGePoint3d(k, i, k % 7));
            append(db, new AcDb3dPolyline(AcDb::k3dSimplePoly, points));
          } else {
            append(db, new AcDbBlockReference(AcGePoint3d(i, 0, 4), tree));
          }
        }
      },
      "\n", SetZAxisCoordinate);
}

double alongLine(int count) {
  return seconds(
      [](AcDbDatabase& db) {
        append(db, new AcDbBlockReference(AcGePoint3d(-50, -50, 0), treeBlock(db)));
        append(db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0)));
      },
      "-49,-50\n\n0.5,0\n\n1\n" + std::to_string(count) + "\n", DisposeAlongLine);
}

double teamOffset(int n) {
  AcArray<AcDbObjectId> lines;
  return seconds(
      [n, &lines](AcDbDatabase& db) {
        for (int i = 0; i < n; ++i) lines.append(append(db, new AcDbLine(AcGePoint3d(0, 3.0 * i, 0), AcGePoint3d(10, 3.0 * i, 0))));
      },
      "", [&lines] { OffsetLineGroups(lines, 2, 1.0, AcGePoint3d(5, -10, 0)); });
}

double lineWidth(int n) {
  return seconds(
      [n](AcDbDatabase& db) {
        for (int i = 0; i < n; ++i) {
          if (i % 2 == 0) {
            append(db, new AcDbLine(AcGePoint3d(0, i, 0), AcGePoint3d(10, i, 0)));
          } else {
            append(db, new AcDbCircle(AcGePoint3d(20, i, 0), AcGeVector3d::kZAxis, 0.4));
          }
        }
      },
      "ALL\n\n\n", LineWeightAdjust);
}

double partSave(int n) {
  char folder[] = "/tmp/bench_part_save_XXXXXX";
  if (!mkdtemp(folder)) return 0;
  const std::string path = std::string(folder) + "/part.dwg";
  const double took = seconds(
      [n](AcDbDatabase& db) {
        for (int i = 0; i < n; ++i) {
          const double y = i * 0.01;
          if (i % 3 == 0) {
            append(db, new AcDbLine(AcGePoint3d(-5, y, 0), AcGePoint3d(5, y, 0)));
          } else if (i % 3 == 1) {
            append(db, new AcDbLine(AcGePoint3d(1, y, 0), AcGePoint3d(9, y, 0)));
          } else {
            append(db, new AcDbCircle(AcGePoint3d(50, y, 0), AcGeVector3d::kZAxis, 0.4));
          }
        }
      },
      "0,-1\n100," + std::to_string(n * 0.01 + 1) + "\n", [&path] { SavePartInRectangle(CString(path.c_str())); });
  std::remove((std::string(folder) + "/part.dxf").c_str());
  rmdir(folder);
  return took;
}

struct Workload {
  const char* name;
  double (*run)(int);
  int small;
};

const Workload kWorkloads[] = {
    {"draw_order_front", drawOrder, 200}, {"set_z_zero", setZ, 100},   {"along_line", alongLine, 100},
    {"line_team_offset", teamOffset, 100}, {"line_width", lineWidth, 100}, {"part_save", partSave, 100},
};

void BM_EditToolsSideBySide(benchmark::State& state) {
  const Workload& w = kWorkloads[state.range(0)];
  for (auto _ : state)
    korvel::bench::ReportGrowth(w.name, [&w] { return w.run(w.small); }, [&w] { return w.run(100 * w.small); }, 100);
}
BENCHMARK(BM_EditToolsSideBySide)->DenseRange(0, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
