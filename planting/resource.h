#pragma once
// Resource ids of the planting module's dialogs.
enum : unsigned {
  IDD_ARBORFRUTEX = 200,
  IDC_ARBORFRUTEX_KIND = 200,
  IDD_CONIFER = 246,
  IDC_CONIFER_ARC = 270,
  IDC_CONIFER_SPIKE = 271,
};
