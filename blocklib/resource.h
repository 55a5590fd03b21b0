#pragma once
// Resource ids of the block library: dialog templates, controls, the tree's
// images and its context-menu commands (the string table holds their texts).
enum : unsigned {
  IDD_VENDRIX = 1000,
  IDD_ADDMETAFILE = 1004,
  IDD_ADDITEM = 1016,
  IDD_DEFINE = 102,
  IDB_TREE_IMAGES = 1003,

  IDC_DWG_FILE = 1001,
  IDC_SLD_FILE = 1002,
  IDC_BROWSE_DWG = 1005,
  IDC_BROWSE_SLD = 1007,
  IDC_NAME = 1008,
  IDC_SOURCE_FILE = 1012,
  IDC_SOURCE_DRAWING = 1015,
  IDC_ROOT = 1017,
  IDC_LEVEL1 = 1019,
  IDC_LEVEL2 = 1021,
  IDC_PREVIEW = 1022,
  IDC_THUMB_FIRST = 1023,
  IDC_THUMB_LAST = 1034,
  IDC_TREE = 1035,
  IDC_ADD = 1036,
  IDC_DELETE = 1037,
  IDC_INSERT = 1038,

  ID_ADD_ITEM = 4103,
  ID_DELETE_ITEM = 4104,
  ID_RENAME_ITEM = 4105,
  ID_ADD_BLOCK = 4107,
  ID_DELETE_BLOCK = 4108,
  ID_INSERT_BLOCK = 4109,
  ID_MODIFY_BLOCK = 4110,
};
