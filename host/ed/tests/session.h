#pragma once
// A command-line session for tests: answers come from a script text, the
// output is captured, and the editor's state is reset around each test.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ed/cmdline.h"
#include "ed/docman.h"
#include "ed/printf.h"
#include "ed/sysvars.h"
#include "rx/text_codec.h"

class Session : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = korvel::setOutputSink([this](const std::wstring& text) { output += text; });
    korvel::resetSysVars();
    acDocManager->newDocument();
  }
  void TearDown() override {
    korvel::CommandLine::instance().setSource(nullptr);
    acDocManager->closeDocument();
    korvel::setOutputSink(previous_);
  }
  // Answers the following prompts from these lines; interactive sessions
  // re-prompt after a wrong answer instead of ending the run.
  void script(const std::wstring& lines, bool interactive = false) {
    stream_.str(korvelToUtf8(lines));
    stream_.clear();
    source_ = std::make_unique<korvel::LineSource>(stream_, !interactive);
    korvel::CommandLine::instance().setSource(source_.get());
  }
  korvel::CommandLine& line() { return korvel::CommandLine::instance(); }

  std::wstring output;

 private:
  std::istringstream stream_;
  std::unique_ptr<korvel::LineSource> source_;
  korvel::OutputSink previous_;
};
