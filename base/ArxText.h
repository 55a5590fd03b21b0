#pragma once
// Text styles of the working drawing: found or created by name, their fonts and their names.
#include "base/base_export.h"
#include "db/objectid.h"
#include "ui/array.h"
#include "ui/cstring.h"

class KORVEL_BASE_EXPORT ArxText {
  KORVEL_BASE_STATIC_CLASS(ArxText)

  // The id of the named style; a missing style is added with the typeface "宋体" and text size 4.
  static int Arx_GetTextStyle(CString styleName, AcDbObjectId& styleId);
  // The style's typeface, else its font file, else its big-font file; "txt.shx" for a missing style.
  // 1 when the font name is not empty.
  static int Arx_GetTextStyleFontName(CString styleName, CString& fontName);
  // The names of the text styles, in table order.
  static void Arx_GetCTextStyleNameArr(CStringArray& names);
};
