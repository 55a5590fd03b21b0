/*
 * Checks how a typed save path is accepted, completed or refused, and how it is combined with a
 * folder picked by browsing. Backslash and slash both count as folder separators.
 */
#include <gtest/gtest.h>

#include "tools/edit/part_save_path.h"

namespace {

struct CheckCase {
  const wchar_t* typed;
  PartSavePathCheck check;
  const wchar_t* path;
};

TEST(CheckPartSavePath, AppendsTheDrawingEndingOnlyWhenMissing) {
  // Only a .dwg ending counts, in either case, so part.dxf becomes part.dxf.dwg. Outer blanks are
  // trimmed before the checks, which makes a path of blanks empty.
  const CheckCase cases[] = {
      {L"D:\\plans\\part", PartSavePathCheck::kAccepted, L"D:\\plans\\part.dwg"},
      {L"D:\\plans\\part.DWG", PartSavePathCheck::kAccepted, L"D:\\plans\\part.DWG"},
      {L"D:\\plans\\part.dxf", PartSavePathCheck::kAccepted, L"D:\\plans\\part.dxf.dwg"},
      {L"  D:\\plans\\part.dwg  ", PartSavePathCheck::kAccepted, L"D:\\plans\\part.dwg"},
      {L"/srv/plans/part", PartSavePathCheck::kAccepted, L"/srv/plans/part.dwg"},
      {L"", PartSavePathCheck::kEmpty, L""},
      {L"   ", PartSavePathCheck::kEmpty, L""},
      {L"part.dwg", PartSavePathCheck::kNoFolder, L""},
      {L"\\", PartSavePathCheck::kNoFolder, L""},
      {L" / ", PartSavePathCheck::kNoFolder, L""},
  };
  for (const CheckCase& c : cases) {
    CString path;
    EXPECT_EQ(CheckPartSavePath(c.typed, path), c.check) << CString(c.typed).GetString();
    // Refused input has to give an empty path as well as its check value.
    EXPECT_EQ(path, CString(c.path)) << CString(c.typed).GetString();
  }
}

struct BrowseCase {
  const wchar_t *typed, *folder, *path;
};

TEST(PartSaveBrowsePath, PutsTheTypedNameIntoThePickedFolder) {
  const BrowseCase cases[] = {
      {L"part.dwg", L"E:\\drawings", L"E:\\drawings\\Drawing1.dwg"},
      {L"", L"E:\\drawings\\", L"E:\\drawings\\Drawing1.dwg"},
      {L"D:\\plans\\", L"E:\\drawings", L"E:\\drawings\\"},
      {L"D:\\plans\\part.dwg", L"/srv/out/", L"/srv/out/part.dwg"},
  };
  // Typed text without a folder part is not used as a name: Drawing1.dwg takes its place. Text
  // ending in a separator has an empty name, which leaves just the folder.
  for (const BrowseCase& c : cases) EXPECT_EQ(PartSaveBrowsePath(c.typed, c.folder), CString(c.path)) << c.path;
}

}  // namespace
