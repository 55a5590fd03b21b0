#pragma once
// AcGiTextStyle: the text style as the display uses it (font files, size, width
// factor, obliquing). The host draws with its text metric, not with font outlines,
// so loading a style checks and keeps its settings rather than reading font data.
#include <string>

class AcGiTextStyle {
 public:
  const std::wstring& fileName() const { return fileName_; }
  void setFileName(const wchar_t* name) { fileName_ = name ? name : L""; }
  const std::wstring& bigFontFileName() const { return bigFontFileName_; }
  void setBigFontFileName(const wchar_t* name) { bigFontFileName_ = name ? name : L""; }
  double textSize() const { return textSize_; }
  void setTextSize(double size) { textSize_ = size; }
  double xScale() const { return xScale_; }
  void setXScale(double scale) { xScale_ = scale; }
  double obliquingAngle() const { return obliquingAngle_; }
  void setObliquingAngle(double radians) { obliquingAngle_ = radians; }
  // Takes the current settings as the style's font data; 0 when they cannot be
  // drawn (a width factor that is not positive, a size or angle that is not finite).
  int loadStyleRec();
  bool isLoaded() const { return loaded_; }

 private:
  std::wstring fileName_;
  std::wstring bigFontFileName_;
  double textSize_ = 0.0;
  double xScale_ = 1.0;
  double obliquingAngle_ = 0.0;
  bool loaded_ = false;
};
