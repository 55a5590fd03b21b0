#pragma once
// Records of files written before subclass markers (and of writers that
// leave them out). What such a record is, and where its groups go, is told
// by its type and its own groups.
#include <string_view>

#include "db/dxffiler.h"
#include "rx/object.h"

class AcDbEntity;

// The class of an unmarked record of a type that several classes share
// (POLYLINE and VERTEX: 2D and 3D polylines, polyface and polygon meshes;
// INSERT: block references and their grids), from its flags and counts; null
// for a type no classes share.
AcRxClass* acdbClassOfUnmarkedRecord(std::wstring_view dxfType, const AcDbDxfFiler& f);

// The class of a record of `f` read as `read` (from its markers or flags) in
// the sequence of `owner`: a vertex of a polyline or polygon mesh is the kind
// of vertex that owner holds, whatever the record says (some writers give the
// vertices of a 3D polyline without the 3D flag); one of a polyface mesh is
// its vertex unless it is a face record. Other records stay as read. A vertex
// taken as another kind than its marker names reads the groups under that
// marker as its own.
AcRxClass* acdbClassInSequence(const AcDbEntity& owner, AcRxClass* read, AcDbDxfFiler& f);

// For a record kept as read (an entity of a type the host does not model):
// when none of the groups of `f` not yet read is a subclass marker, puts the
// markers that the type's later form has among them, each before the groups
// it holds, so that it is written as readers of that form expect.
void acdbPlaceSubclassMarkers(std::wstring_view dxfType, AcDbDxfFiler& f);
