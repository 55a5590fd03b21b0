/*
 * Gives each test its own drawing and puts the shared state back afterwards. SetUp redirects the
 * output, resets the system variables, makes a new database the working one and registers the path
 * classes. A test then calls script to supply answers and reads the output member for prompts.
 * TearDown detaches everything that points into the fixture before the fixture goes away.
 */
#pragma once
// A drawing session for the path tests: a new drawing as the working one,
// answers taken from a script text, the output captured, and the path
// classes registered.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "db/database.h"
#include "ed/cmdline.h"
#include "ed/docman.h"
#include "ed/printf.h"
#include "ed/sysvars.h"
#include "paths/AcDbLineRoad.h"
#include "paths/AcDbStepRoad.h"
#include "paths/AcDbTravelPorch.h"
#include "paths/AcDbTwoSpline.h"
#include "rx/text_codec.h"

class PathSession : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this, so TearDown must restore the previous one before the fixture is
    // destroyed.
    previous_ = korvel::setOutputSink([this](const std::wstring& text) { output += text; });
    korvel::resetSysVars();
    acDocManager->newDocument();
    db_ = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    AcDbLineRoad::rxInit();
    AcDbStepRoad::rxInit();
    AcDbTravelPorch::rxInit();
    AcDbTwoSpline::rxInit();
  }
  void TearDown() override {
    // The command line holds a plain pointer to source_, which would dangle once the fixture is
    // gone.
    korvel::CommandLine::instance().setSource(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
    acDocManager->closeDocument();
    korvel::setOutputSink(previous_);
  }
  void script(const std::wstring& lines) {
    stream_.str(korvelToUtf8(lines));
    // A script read to its end leaves the stream's end flag set, and str does not reset it.
    // Without this a second script in one test would read as empty.
    stream_.clear();
    source_ = std::make_unique<korvel::LineSource>(stream_, true);
    korvel::CommandLine::instance().setSource(source_.get());
  }
  AcDbDatabase* db() const { return db_.get(); }

  std::wstring output;

 private:
  std::unique_ptr<AcDbDatabase> db_;
  std::istringstream stream_;
  // Declared after stream_, which it reads from, so it is destroyed first.
  std::unique_ptr<korvel::LineSource> source_;
  korvel::OutputSink previous_;
};
