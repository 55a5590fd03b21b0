#pragma once
// A drawing session for the commands of the plot module: an install folder with the class catalogue, a new
// drawing as the working one, prompts and dialog actions answered from a script text, everything printed
// captured, the default system variables and the module's dialog templates.
#include <memory>
#include <sstream>
#include <string>

#include "base/ArxEntity.h"
#include "catalogue_fixture.h"
#include "db/database.h"
#include "db/polyline.h"
#include "ed/cmdline.h"
#include "ed/dialoginput.h"
#include "ed/docman.h"
#include "ed/printf.h"
#include "ed/sysvars.h"
#include "plots/PlotResources.h"
#include "rx/text_codec.h"

class PlotSession : public CatalogueFolder {
 protected:
  void SetUp() override {
    CatalogueFolder::SetUp();
    previous_ = korvel::setOutputSink([this](const std::wstring& text) { output += text; });
    korvel::resetSysVars();
    acDocManager->newDocument();
    db_ = std::make_unique<AcDbDatabase>(true);
    acdbHostApplicationServices()->setWorkingDatabase(db_.get());
    AddPlotResources();
    dialogs_ = std::make_unique<korvel::DialogConnection>();
  }
  void TearDown() override {
    dialogs_.reset();
    korvel::CommandLine::instance().setSource(nullptr);
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    db_.reset();
    acDocManager->closeDocument();
    korvel::setOutputSink(previous_);
    CatalogueFolder::TearDown();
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
  // A closed rectangle from (x, y) of w by h.
  AcDbObjectId rectangle(double x, double y, double w, double h) {
    auto* outline = new AcDbPolyline;
    const AcGePoint2d corners[] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    for (unsigned k = 0; k < 4; ++k) outline->addVertexAt(k, corners[k]);
    outline->setClosed(true);
    return add(outline);
  }

  std::wstring output;

 private:
  std::unique_ptr<AcDbDatabase> db_;
  std::istringstream stream_;
  std::unique_ptr<korvel::LineSource> source_;
  korvel::OutputSink previous_;
  std::unique_ptr<korvel::DialogConnection> dialogs_;
};
