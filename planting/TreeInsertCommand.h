#pragma once
// INSERTTREE: the tree dialog comes back after every insertion until it is
// closed. An insertion places the tree where the user drags it, sets its
// crown radius and angle with the crown-radius jig, and drops copies at
// picked points until Done, Enter or Esc.
#include "ui/cstring.h"

void CmdInsertTree();
// Places the tree drawing `path` as the block `blockName` (defined from the drawing when the drawing lacks it).
void InsertTree(const CString& path, const CString& blockName);
