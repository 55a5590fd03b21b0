#pragma once
// A drawing session for the planning-index module: a new drawing as the working
// one, prompts and dialog actions answered from a script text, everything
// printed captured, the default system variables and the module's dialog
// templates; with helpers that draw outlines and put other modules' records on
// them.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "base/ArxEntity.h"
#include "db/database.h"
#include "db/polyline.h"
#include "ed/cmdline.h"
#include "ed/dialoginput.h"
#include "ed/docman.h"
#include "ed/printf.h"
#include "ed/sysvars.h"
#include "ed/ucs.h"
#include "indices/IndexResources.h"
#include "pellmark/app_xdata.h"
#include "rx/text_codec.h"

class IndexSession : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = korvel::setOutputSink([this](const std::wstring& text) { output += text; });
    korvel::resetSysVars();
    acDocManager->newDocument();
    db_ = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    acedSetCurrentUCS(AcGeMatrix3d());
    AddIndexResources();
    dialogs_ = std::make_unique<korvel::DialogConnection>();
  }
  void TearDown() override {
    dialogs_.reset();
    korvel::CommandLine::instance().setSource(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
    acDocManager->closeDocument();
    korvel::setOutputSink(previous_);
  }
  void script(const std::wstring& lines) {
    stream_.str(korvelToUtf8(lines));
    stream_.clear();
    source_ = std::make_unique<korvel::LineSource>(stream_, true);
    korvel::CommandLine::instance().setSource(source_.get());
  }
  AcDbObjectId add(AcDbEntity* entity) {
    AcDbObjectId id;
    EXPECT_EQ(ArxEntity::Arx_addToModelSpace(entity, id), Acad::eOk);
    entity->close();
    return id;
  }
  // A lightweight polyline through the points, closed when asked.
  AcDbObjectId polyline(std::initializer_list<AcGePoint2d> points, bool closed) {
    auto* outline = new AcDbPolyline;
    unsigned k = 0;
    for (const AcGePoint2d& point : points) outline->addVertexAt(k++, point);
    outline->setClosed(closed);
    return add(outline);
  }
  // A closed rectangle from (x, y) of w by h.
  AcDbObjectId rectangle(double x, double y, double w, double h) {
    return polyline({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, true);
  }
  // Writes the record of the application with the keys and values given in
  // pairs.
  void record(AcDbObjectId id, const wchar_t* application, std::initializer_list<const wchar_t*> pairs) {
    ArxDbgAppXdataX data(application, db_.get());
    for (auto it = pairs.begin(); it != pairs.end(); it += 2) data.setString(*it, *(it + 1));
    ASSERT_EQ(data.setXdata(id), Acad::eOk);
  }
  AcDbObjectId redLine(double x, double y, double w, double h) {
    const AcDbObjectId id = rectangle(x, y, w, h);
    record(id, L"规划红线", {L"红线", L"tarvoPlot"});
    return id;
  }
  AcDbObjectId building(double x, double y, double w, double h, const wchar_t* sort, const wchar_t* floorArea,
                        const wchar_t* footprint) {
    const AcDbObjectId id = rectangle(x, y, w, h);
    record(id, L"建筑类", {L"建筑编号", L"1", L"建筑分类", sort, L"建筑面积", floorArea, L"占地面积", footprint});
    return id;
  }
  AcDbDatabase* db() { return db_.get(); }

  std::wstring output;

 private:
  std::unique_ptr<AcDbDatabase> db_;
  std::istringstream stream_;
  std::unique_ptr<korvel::LineSource> source_;
  korvel::OutputSink previous_;
  std::unique_ptr<korvel::DialogConnection> dialogs_;
};
