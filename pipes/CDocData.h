#pragma once
// The pipeline module's settings: one record for the whole module, made with
// its defaults when the module loads and shared by every open drawing.
#include "ge/point3d.h"
#include "ui/cstring.h"

struct CDocData {
  int colorIndex = 7;
  double lineWidth = 0.25;
  CString lineType = L"Continuous";
  CString pipeName = L"污水";
  CString pipeCode = L"W";
  CString nominalDiameter = L"500";
  CString outerDiameter = L"600";
  CString startElevation = L"0";
  CString endElevation = L"0";
  CString pipeRemark;
  CString elevationMode = L"1";
  AcGePoint3d tableBasePoint;
  int labelMode = 0;
  double labelTextHeight = 4.0;
  int labelItems[7] = {};
};

CDocData& PipeDocData();
// Back to the defaults, as when the module loads.
void ResetPipeDocData();
