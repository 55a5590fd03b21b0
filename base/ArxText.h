#pragma once
// Single-line texts and text styles of the working drawing: texts created with a justify code and the
// library's width factor 0.7, styles found or created by name, their fonts and names, lengths and heights.
#include "base/base_export.h"
#include "db/objectid.h"
#include "ge/point3d.h"
#include "ui/array.h"
#include "ui/cstring.h"

class AcGiTextStyle;

class KORVEL_BASE_EXPORT ArxText {
  KORVEL_BASE_STATIC_CLASS(ArxText)

  // A text at the world position, justified by the code: 1 (and every unknown code) left-middle,
  // 2 centre-middle, 3 right-middle, 4 centre-bottom, 5 centre-top, 6 right-bottom, 7 left-bottom.
  // It lands on the current layer; 1 when appended to model space.
  static int Arx_CreateText(AcGePoint3d position, CString text, double height, double rotation, int justify,
                            int colorIndex, AcDbObjectId& id);
  static int Arx_CreateText(AcGePoint3d position, CString text, double height, double rotation, int justify,
                            int colorIndex, AcDbObjectId style, AcDbObjectId& id);

  // The id of the named style; a missing style is added with the typeface "宋体" and text size 4.
  static int Arx_GetTextStyle(CString styleName, AcDbObjectId& styleId);
  // The style's typeface, else its font file, else its big-font file; "txt.shx" for a missing style.
  // 1 when the font name is not empty.
  static int Arx_GetTextStyleFontName(CString styleName, CString& fontName);
  // Fills the display style from a text style record and loads it; 1 when filled.
  static int Arx_getTextStyleFromId(AcGiTextStyle& style, AcDbObjectId styleId);
  // The extent along world X of the text as a new text draws it; 10.0 when it cannot be measured.
  static double Arx_GetTextLength(CString text);
  // The height of a single-line text (attributes included) or of a paragraph text; 1 when set.
  static int Arx_ChangeTextHeight(AcDbObjectId id, double height);
  // The names of the text styles, in table order.
  static void Arx_GetCTextStyleNameArr(CStringArray& names);
};
