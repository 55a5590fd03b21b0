#pragma once
// An xrecord filed under a key of a dictionary: the one place where the named-object records and the
// extension-dictionary records are found, made, replaced, extended, read and removed.
#include "db/dictionary.h"
#include "db/xrecord.h"

namespace XrecordSlot {

// The xrecord under `key` in the dictionary `dictId`, open for write; a new one is filed when the key is
// missing. Null when the dictionary cannot be opened for write or the key holds something else.
AcDbXrecord* openOrAdd(AcDbObjectId dictId, const ACHAR* key);
// The xrecord under `key`, open for read; null when it is missing or not an xrecord.
AcDbXrecord* openForRead(AcDbObjectId dictId, const ACHAR* key);
// The sub-dictionary filed under `name` in `ownerId`, made when missing. Null id on failure.
AcDbObjectId findOrAddDictionary(AcDbObjectId ownerId, const ACHAR* name);
// The sub-dictionary filed under `name`, or the null id when it is missing or is not a dictionary.
AcDbObjectId findDictionary(AcDbObjectId ownerId, const ACHAR* name);

// The xrecord's data become the chain (the chain stays the caller's). Closes the xrecord. 1 on success.
int replace(AcDbXrecord* xrec, const resbuf* chain);
// Stores the data held before followed by the chain; the chain argument becomes the head of that
// combined chain, which the caller releases. Closes the xrecord. 1 on success.
int append(AcDbXrecord* xrec, resbuf*& chain);
// A copy of the xrecord's data into `chain`. Closes the xrecord. 1 on success.
int copyOut(AcDbXrecord* xrec, resbuf*& chain);
// Erases the xrecord under `key` and takes the key out of the dictionary, which the caller has open for
// write. 1 when an xrecord was erased; a missing key or an entry of another kind gives 0.
int eraseEntry(AcDbDictionary* dict, const ACHAR* key);

// The last item of a chain (null for an empty chain).
resbuf* lastItem(resbuf* chain);

}  // namespace XrecordSlot
