#include "common/CDWGStatic.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "gi/slide_svg.h"
#include "ui/file.h"
#include "win/paths.h"

namespace {

std::string rgb(COLORREF colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour), GetBValue(colour));
  return text;
}

bool isFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

void CDWGStatic::SetDwgFile(CString path) {
  m_strDwgFile = path;
  m_cacheKey.clear();
  Invalidate(TRUE);
}

CString CDWGStatic::GetDwgFileName() const {
  const int slash = korvelLastFolderSeparator(m_strDwgFile);
  return slash < 0 ? CString() : m_strDwgFile.Mid(slash + 1);
}

void CDWGStatic::SetBackColor(COLORREF colour) {
  m_crBack = colour;
  m_cacheKey.clear();
  Invalidate(TRUE);
}

std::string CDWGStatic::previewFile() const {
  if (m_strDwgFile.IsEmpty()) return {};
  std::filesystem::path file = korvelHostPath(m_strDwgFile.GetString());
  if (!isFile(file.string())) return {};
  std::string ext = file.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == ".sld") return file.string();
  const std::string slide = korvelFindWithoutCase(std::filesystem::path(file).replace_extension(".sld").string());
  return isFile(slide) ? slide : std::string();
}

void CDWGStatic::OnPaint() {
  CRect client;
  GetClientRect(&client);
  const std::string source = previewFile();
  const std::string key = source + "|" + std::to_string(client.Width()) + "x" + std::to_string(client.Height()) + "|" +
                          rgb(m_crBack);
  if (key == m_cacheKey) return;
  std::string picture = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(client.Width()) +
                        "\" height=\"" + std::to_string(client.Height()) + "\"><rect width=\"100%\" height=\"100%\" fill=\"" +
                        rgb(m_crBack) + "\"/>";
  gi::Slide slide;
  const bool drawn = !source.empty() && gi::Slide::read(source, slide) == Acad::eOk;
  if (drawn) picture += gi::slideToSvg(slide, client.Width(), client.Height());
  picture += "</svg>";
  m_picture = std::move(picture);
  m_source = drawn ? source : std::string();
  m_cacheKey = key;
}
