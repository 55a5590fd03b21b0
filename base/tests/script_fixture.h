#pragma once
// A drawing of its own for each test (DrawingFixture) with a command line that answers prompts from a
// script text, captures what is printed, and starts from the default system variables.
#include <memory>
#include <sstream>
#include <string>

#include "drawing_fixture.h"
#include "ed/cmdline.h"
#include "ed/docman.h"
#include "ed/printf.h"
#include "ed/sysvars.h"
#include "rx/text_codec.h"

class ScriptFixture : public DrawingFixture {
 protected:
  void SetUp() override {
    DrawingFixture::SetUp();
    previous_ = korvel::setOutputSink([this](const std::wstring& text) { output += text; });
    korvel::resetSysVars();
    acDocManager->newDocument()->setDatabase(&db_);
  }
  void TearDown() override {
    korvel::CommandLine::instance().setSource(nullptr);
    acDocManager->closeDocument();
    korvel::setOutputSink(previous_);
    DrawingFixture::TearDown();
  }
  void script(const std::wstring& lines) {
    stream_.str(korvelToUtf8(lines));
    stream_.clear();
    source_ = std::make_unique<korvel::LineSource>(stream_, true);
    korvel::CommandLine::instance().setSource(source_.get());
  }
  bool scriptFailed() const { return korvel::CommandLine::instance().failed(); }

  std::wstring output;

 private:
  std::istringstream stream_;
  std::unique_ptr<korvel::LineSource> source_;
  korvel::OutputSink previous_;
};
