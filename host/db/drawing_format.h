#pragma once
// The drawing file format as the database sees it: readDwgFile and saveAs hand
// the file name to the reader and writer that the format registers (host/dxf
// registers its own when the host library loads), so that the database knows
// no file format beyond the filer interface.
#include <string>

#include "rx/errors.h"
#include "rx/types.h"

class AcDbDatabase;

namespace korvel {

struct DrawingFileFormat {
  // Reads the drawing `fileName` names into `db`; on failure `error` holds a
  // one-line message.
  Acad::ErrorStatus (*read)(AcDbDatabase& db, const ACHAR* fileName, std::wstring& error) = nullptr;
  // Writes `db` to the file `fileName` names, keeping the file it replaces
  // as `backup` when that is given; on failure `error` says why.
  Acad::ErrorStatus (*write)(AcDbDatabase& db, const ACHAR* fileName, const std::string& backup,
                             std::wstring& error) = nullptr;
  // The file on disk that `fileName` names for reading or for writing.
  std::string (*file)(const ACHAR* fileName, bool forReading) = nullptr;
};

void setDrawingFileFormat(const DrawingFileFormat& format);
const DrawingFileFormat& drawingFileFormat();

}  // namespace korvel
