#pragma once
// Tree counting for the schedules: a tree is any block reference; visible trees are those on layers that are not
// off; title blocks (names holding "图签" or "会签") are no tree kind. A reference may carry the read-only record
// TreeCountXdata ("KORVEL树木"/"树名") naming the tree it shows.
#include <vector>

#include "db/objectid.h"
#include "ui/array.h"
#include "ui/cstring.h"

class CAcUiDialog;

inline constexpr const wchar_t* kTreeCountApp = L"KORVEL树木";
inline constexpr const wchar_t* kTreeCountKey = L"树名";

// All references on layers that are not off, layer by layer in table order.
void CollectVisibleBlockRefs(AcDbObjectIdArray& refs);
// The references on one layer, in selection order. Returns 1.
int CollectLayerBlockRefs(const CString& layer, AcDbObjectIdArray& refs);
// Moves the references of `blockName` from the pool to `taken`, both keeping their order. Block names compare
// without regard to case, as kinds are formed.
void TakeRefsOfBlock(AcDbObjectIdArray& pool, const CString& blockName, AcDbObjectIdArray& taken);
// Appends the ids that are block references, in order.
void KeepBlockRefs(const AcDbObjectIdArray& ids, AcDbObjectIdArray& refs);
// One entry per block (ignoring case, title blocks skipped) with the tree name of its first reference.
void ListTreeKinds(AcDbObjectIdArray refs, CStringArray& blockNames, CStringArray& treeNames);
// One entry per schedule name (record value, else block name, ignoring case); a title-block reference is listed
// only under a record name.
void ListTreeNames(AcDbObjectIdArray refs, CStringArray& names);
// 1 and the name when the reference carries the record; else 0 and an empty name.
int GetTreeCountXdata(AcDbObjectId ref, CString& name);
// The schedule name of one reference: its record value, else its block name.
CString TreeScheduleName(AcDbObjectId ref);

// The 添加 step of the schedule dialogs: the dialog hides, the user picks by window (1) or by layer (2), the
// dialog comes back. False, with nothing picked, on cancel.
enum class TreeSchedule { Trees, Nursery };
bool PickTreeReferences(CAcUiDialog& dialog, TreeSchedule schedule, AcDbObjectIdArray& refs);

// One schedule row: how many references of a kind the pool held, and the first of them (null when none).
struct TreeKindCount {
  int count = 0;
  AcDbObjectId first;
};
enum class TreeKindKey { BlockName, ScheduleName };
// Counts each kind (names compare without regard to case) over a copy of the pool, taking counted references out so that none is counted twice. Each
// reference's name is read once, so the cost grows with references plus kinds.
std::vector<TreeKindCount> CountTreeKinds(const AcDbObjectIdArray& pool, const CStringArray& kinds, TreeKindKey key);
