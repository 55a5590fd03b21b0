/*
 * Turns a paragraph text's column settings into the columns its lines are laid in, and reads or
 * scales those settings where the text's xdata holds them. A single walk over the resbuf chain
 * finds the values and hands each to a visitor. One visitor gathers settings, one multiplies
 * lengths in place and one collects the handles of linked texts, so they agree on what counts as a
 * setting.
 */
#include "db/mtext_columns.h"

#include <cwchar>

AcDbMTextColumns AcDbMTextColumnSettings::columns(double definedHeight) const {
  AcDbMTextColumns c;
  // Only type 2 without automatic height uses the list: heights 30 and 20 give a count of 2.
  // Otherwise the defined height is the single entry.
  const bool ownHeights = type == 2 && !autoHeight;
  c.count = type == 1 ? count : ownHeights ? static_cast<int>(heights.length()) : 0;
  c.width = width;
  c.gutter = gutter;
  if (ownHeights)
    c.heights.assign(heights.begin(), heights.end());
  else
    c.heights = {definedHeight};
  return c;
}

void AcDbMTextColumnSettings::scale(double factor) {
  width *= factor;
  gutter *= factor;
  for (double& h : heights) h *= factor;
}

namespace {

bool isString(const resbuf* rb, const wchar_t* text) {
  return rb->restype == 1000 && rb->resval.rstring && std::wcscmp(rb->resval.rstring, text) == 0;
}

// Calls visit(code, node) for each value of a column setting, of the
// defined height and of the list of linked texts in the application ACAD's
// part of the chain, each height after code 50 under that code and each
// linked text's handle under 1005.
template <typename Node, typename Visit>
void eachSetting(Node* chain, Visit&& visit) {
  bool acad = false;
  const wchar_t* end = nullptr;  // the string that ends the list being read
  for (Node* rb = chain; rb; rb = rb->rbnext) {
    if (rb->restype == 1001) {
      acad = rb->resval.rstring && std::wcscmp(rb->resval.rstring, L"ACAD") == 0;
      // A new application name also closes a list left open, so its end string cannot be missed
      // into the next part.
      end = nullptr;
    } else if (!acad) {
      continue;
    } else if (isString(rb, L"ACAD_MTEXT_COLUMN_INFO_BEGIN")) {
      end = L"ACAD_MTEXT_COLUMN_INFO_END";
    } else if (isString(rb, L"ACAD_MTEXT_DEFINED_HEIGHT_BEGIN")) {
      end = L"ACAD_MTEXT_DEFINED_HEIGHT_END";
    } else if (isString(rb, L"ACAD_MTEXT_COLUMNS_BEGIN")) {
      end = L"ACAD_MTEXT_COLUMNS_END";
    } else if (end && isString(rb, end)) {
      end = nullptr;
    } else if (end && rb->restype == 1005) {
      visit(1005, *rb);
    } else if (end && rb->restype == 1070 && rb->rbnext) {
      const int code = rb->resval.rint;
      // Steps onto the value, so that an integer value is not taken for the next code.
      rb = rb->rbnext;
      if (code != 50) {
        visit(code, *rb);
        continue;
      }
      // Code 50 is followed by a number of heights: 50, 2, 30.0, 20.0 makes two visits. A count
      // larger than the reals that follow stops at the first other node, which the outer loop then
      // reads.
      for (int k = rb->restype == 1070 ? rb->resval.rint : 0; k > 0 && rb->rbnext && rb->rbnext->restype == 1040; --k) {
        rb = rb->rbnext;
        visit(code, *rb);
      }
    }
  }
}

}  // namespace

AcDbMTextColumnSettings acdbMTextColumnXData(const resbuf* xdata, double& definedHeight) {
  AcDbMTextColumnSettings s;
  eachSetting(xdata, [&](int code, const resbuf& value) {
    const bool flag = value.restype == 1070 && value.resval.rint != 0;
    const double length = value.restype == 1040 ? value.resval.rreal : 0.0;
    switch (code) {
      case 75: s.type = value.restype == 1070 ? value.resval.rint : 0; break;
      case 76: s.count = value.restype == 1070 ? value.resval.rint : 0; break;
      case 78: s.flowReversed = flag; break;
      case 79: s.autoHeight = flag; break;
      case 48: s.width = length; break;
      case 49: s.gutter = length; break;
      case 50: s.heights.append(length); break;
      case 46:
        // Without a real here the caller's defined height stands.
        if (value.restype == 1040) definedHeight = length;
        break;
      default: break;
    }
  });
  return s;
}

bool acdbScaleMTextColumnXData(resbuf* chain, double factor) {
  bool scaled = false;
  eachSetting(chain, [&](int code, resbuf& value) {
    // Counts and flags are integers and must keep their values; only lengths scale.
    if (value.restype != 1040 || (code != 48 && code != 49 && code != 50 && code != 46)) return;
    value.resval.rreal *= factor;
    scaled = true;
  });
  return scaled;
}

std::vector<AcDbHandle> acdbMTextLinkedColumns(const resbuf* xdata) {
  std::vector<AcDbHandle> handles;
  eachSetting(xdata, [&](int code, const resbuf& value) {
    AcDbHandle handle;
    if (code == 1005 && value.resval.rstring && AcDbHandle::fromHex(value.resval.rstring, handle))
      handles.push_back(handle);
  });
  return handles;
}
