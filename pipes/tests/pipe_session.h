#pragma once
// A drawing session for the pipe tests: a new working drawing, answers taken
// from a script text, the output captured; and pipes made as the module
// makes them (two-vertex 2D polylines on layer "管线" with their records).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "base/ArxEntity.h"
#include "db/database.h"
#include "db/polyline2d.h"
#include "ed/cmdline.h"
#include "ed/docman.h"
#include "ed/printf.h"
#include "ed/sysvars.h"
#include "pipes/CDocData.h"
#include "pipes/PipeRecord.h"
#include "rx/text_codec.h"

class PipeSession : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = korvel::setOutputSink([this](const std::wstring& text) { output += text; });
    korvel::resetSysVars();
    acDocManager->newDocument();
    db_ = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    ResetPipeDocData();
  }
  void TearDown() override {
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
  // A pipe from a to b with the "是" key (and its elevations when given).
  static AcDbObjectId Pipe(const AcGePoint3d& a, const AcGePoint3d& b) {
    auto* polyline = new AcDb2dPolyline(AcDb::k2dSimplePoly, AcGePoint3dArray{a, b});
    AcDbObjectId id;
    ArxEntity::Arx_addToModelSpace(polyline, id);
    polyline->close();
    CStringArray keys, values;
    keys.Add(L"是");
    values.Add(L"是");
    SetPipeXdata(id, keys, values);
    return id;
  }
  static double Start(AcDbObjectId pipe) {
    double z = -1;
    GetPipeStartEle(pipe, z);
    return z;
  }
  static double End(AcDbObjectId pipe) {
    double z = -1;
    GetPipeEndEle(pipe, z);
    return z;
  }

  std::wstring output;

 private:
  std::unique_ptr<AcDbDatabase> db_;
  std::istringstream stream_;
  std::unique_ptr<korvel::LineSource> source_;
  korvel::OutputSink previous_;
};
