#pragma once
// Status codes returned by host operations. A failing call returns one of
// these instead of throwing into module code.
namespace Acad {
enum ErrorStatus {
  eOk = 0,
  eNotImplementedYet,
  eNotApplicable,
  eInvalidInput,
  eAmbiguousInput,
  eInvalidIndex,
  eInvalidKey,
  eKeyNotFound,
  eDuplicateKey,
  eDuplicateRecordName,
  eNullObjectId,
  eNullObjectPointer,
  eNullEntityPointer,
  eNullHandle,
  eUnknownHandle,
  eWasErased,
  ePermanentlyErased,
  eWasOpenForRead,
  eWasOpenForWrite,
  eWasOpenForNotify,
  eWasNotOpenForWrite,
  eNotOpenForWrite,
  eNotOpenForRead,
  eAtMaxReaders,
  eWrongObjectType,
  eNotThatKindOfClass,
  eWrongDatabase,
  eNoDatabase,
  eAlreadyInDb,
  eNotInDatabase,
  eObjectToBeDeleted,
  eSelfReference,
  eNotInBlock,
  eDegenerateGeometry,
  eInvalidExtents,
  eNotOnCurve,
  eNoIntersections,
  eInvalidOffset,
  eInvalidDxfCode,
  eBadDxfSequence,
  eEndOfFile,
  eFileNotFound,
  eFileAccessErr,
  eFilerError,
  eInvalidDwgVersion,
  eDwgNeedsRecovery,
  eOutOfMemory,
  eOutOfRange,
  eIsWriteProtected,
  eLockViolation,
  eNotHandled,
  eInvalidContext,
  eCannotBeErasedByCaller,
  eRegappIdNotFound,
  eXdataSizeExceeded,
  eIllegalReplacement,
  eNoActiveTransactions,
  eNotTopTransaction,
  eNotNewlyCreated,
  eGeneralModelingFailure,
  eVertexAfterFace,
  eBrokenHandle,
  eInvalidLayer,
  eInvalidAdsName,
  eHandleInUse,
  eHadMultipleReaders,
  eCannotNestBlockDefs,
  eSubSelectionSetEmpty,
  // A transform that scales unevenly, refused by entities that cannot take it.
  eCannotScaleNonUniformly,
  // A save refused because another program or session changed the file
  // since the drawing was read from it or last saved to it.
  eFileChangedOnDisk,
  // A write open (or an upgrade to write) of an entity that lies on a
  // locked layer.
  eOnLockedLayer,
  // A clipped block reference asked to be taken apart: its pieces would show
  // what its clip hides.
  eReferenceClipped,
  // A hatch pattern too dense for its boundary: the fill would draw without
  // end or beyond the host's limit.
  eHatchTooDense = 420,
};
}  // namespace Acad

// The status name as text, for messages and test output.
const wchar_t* acadErrorStatusText(Acad::ErrorStatus es);
