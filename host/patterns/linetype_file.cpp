/*
 * Turns the bytes of a .lin file into a list of linetypes, and finds linetypes by name and their
 * files by folder. definitionLines first cuts the text into numbered lines without comments.
 * parseLinetypes then walks them in two states, header expected or definition expected, and passes
 * definition lines to parseDefinition and from there to parseElement. The first fault ends the
 * parse through refuseDefinition, and the caller's list is replaced only once the last line has
 * passed.
 */
#include "patterns/linetype_file.h"

#include <optional>

namespace gi {
namespace {

Acad::ErrorStatus parseElement(const std::wstring& field, int line, std::size_t index, LinetypeElement& element,
                               DefinitionError* error) {
  const std::wstring position = L"element " + std::to_wstring(index);
  if (!field.empty() && field.front() == L'[') {
    // "[]" has two characters and is refused here; "[ ]" has three, passes, and is caught below
    // once its blank is trimmed. An empty shape must not get through, because isComplex() tells
    // the two kinds of element apart by it.
    if (field.back() != L']' || field.size() < 3)
      return refuseDefinition(error, line, position + L": unclosed or empty [ ]");
    element.shape = trimmedText(std::wstring_view(field).substr(1, field.size() - 2));
    if (element.shape.empty()) return refuseDefinition(error, line, position + L": empty [ ]");
    return Acad::eOk;
  }
  const std::optional<double> value = definitionNumber(field);
  if (!value) return refuseDefinition(error, line, position + L" is not a number: \"" + field + L"\"");
  element.length = *value;
  return Acad::eOk;
}

Acad::ErrorStatus parseDefinition(const DefinitionLine& line, Linetype& linetype, DefinitionError* error) {
  const std::vector<std::wstring> fields = definitionFields(line.text);
  // definitionFields returns at least one field even for empty text, so front() is valid.
  if (fields.front() != L"A" && fields.front() != L"a")
    return refuseDefinition(error, line.number, L"the definition must begin with the alignment \"A\"");
  if (fields.size() < 2) return refuseDefinition(error, line.number, L"the definition has no dashes");
  // Field 0 is the alignment, so i is also the 1-based element number in messages: "A,1,-1,one" is
  // refused at element 3.
  for (std::size_t i = 1; i < fields.size(); ++i) {
    LinetypeElement element;
    if (Acad::ErrorStatus es = parseElement(fields[i], line.number, i, element, error); es != Acad::eOk) return es;
    linetype.elements.push_back(std::move(element));
  }
  // Alignment A starts every line with a dash or dot, never with a gap.
  if (!linetype.elements.front().isComplex() && linetype.elements.front().length < 0.0)
    return refuseDefinition(error, line.number, L"the first element must be a dash or a dot, not a gap");
  return Acad::eOk;
}

}  // namespace

double Linetype::patternLength() const {
  double length = 0.0;
  for (const LinetypeElement& element : elements) {
    // Gaps count by magnitude and complex elements add nothing: .5, -.2, [...], -.2 gives .9.
    if (!element.isComplex()) length += element.length < 0.0 ? -element.length : element.length;
  }
  return length;
}

Acad::ErrorStatus parseLinetypes(std::string_view text, std::vector<Linetype>& linetypes, DefinitionError* error) {
  const std::vector<DefinitionLine> lines = definitionLines(text);
  std::vector<Linetype> result;
  bool awaitingDefinition = false;
  int headerLine = 0;
  for (const DefinitionLine& line : lines) {
    if (line.text.front() == L'*') {
      if (awaitingDefinition)
        return refuseDefinition(error, line.number, L"linetype " + result.back().name + L" has no definition line");
      Linetype linetype;
      if (!definitionHeader(line.text, linetype.name, linetype.description))
        return refuseDefinition(error, line.number, L"the linetype has no name");
      // Compared before the push, so the new name cannot match itself.
      if (findLinetype(result, linetype.name))
        return refuseDefinition(error, line.number, L"linetype " + linetype.name + L" is defined twice");
      result.push_back(std::move(linetype));
      awaitingDefinition = true;
      // Kept for a header that ends the file, where no later line is left to report.
      headerLine = line.number;
      continue;
    }
    if (!awaitingDefinition)
      return refuseDefinition(
          error, line.number,
          result.empty() ? L"a definition before any \"*NAME\" header" : L"a second definition line");
    // Elements go straight into the last entry; on failure the half-filled entry disappears with
    // result.
    if (Acad::ErrorStatus es = parseDefinition(line, result.back(), error); es != Acad::eOk) return es;
    awaitingDefinition = false;
  }
  if (awaitingDefinition)
    return refuseDefinition(error, headerLine, L"linetype " + result.back().name + L" has no definition line");
  linetypes = std::move(result);
  return Acad::eOk;
}

Acad::ErrorStatus readLinetypeFile(const std::filesystem::path& path, std::vector<Linetype>& linetypes,
                                   DefinitionError* error) {
  return readDefinitionFile(path, error, [&](std::string_view bytes, DefinitionError* parseError) {
    return parseLinetypes(bytes, linetypes, parseError);
  });
}

// The pointer refers into the caller's vector, so it holds only while that vector lives and is not
// changed.
const Linetype* findLinetype(const std::vector<Linetype>& linetypes, std::wstring_view name) {
  for (const Linetype& linetype : linetypes) {
    if (sameNameNoCase(linetype.name, name)) return &linetype;
  }
  return nullptr;
}

std::filesystem::path findLinetypeFile(std::wstring_view fileName,
                                       const std::vector<std::filesystem::path>& searchPath) {
  for (const std::filesystem::path& folder : searchPath) {
    if (std::optional<std::filesystem::path> file = findFileNoCase(folder, fileName)) return *file;
  }
  return {};
}

std::vector<std::filesystem::path> linetypeSearchPath(const std::filesystem::path& installFolder) {
  return {installFolder / "Support"};
}

}  // namespace gi
