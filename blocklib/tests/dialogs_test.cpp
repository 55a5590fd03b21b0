// The small dialogs of the library: the category chooser, the block entry and the name dialog.
#include <functional>

#include "blocklib/CDlgAddItem.h"
#include "blocklib/CDlgAddMetafile.h"
#include "blocklib/CDlgDefine.h"
#include "library_fixture.h"
#include "ui/combo_box.h"
#include "ui/input_source.h"

namespace {

using Texts = std::vector<std::wstring>;

// A dialog that lets a test look at it as the user cancels it.
template <class Dialog>
class Probed : public Dialog {
 public:
  // Called before the base class handles the cancel, while the controls can still be read. Left
  // empty, cancelling works as in the plain dialog.
  std::function<void(Probed&)> probe;
  void OnCancel() override {
    if (probe) probe(*this);
    Dialog::OnCancel();
  }
  // Reads the combo box in list order, so a comparison checks the sorting as well as the content.
  // The cast is unchecked, so id must belong to a combo box of this dialog.
  Texts items(int id) {
    auto* combo = static_cast<CComboBox*>(this->GetDlgItem(id));
    Texts out;
    for (int i = 0; i < combo->GetCount(); ++i) {
      CString text;
      combo->GetLBText(i, text);
      out.push_back(text.str());
    }
    return out;
  }
  std::wstring text(int id) {
    CString value;
    this->GetDlgItemText(id, value);
    return value.str();
  }
};

class DialogsTest : public LibraryTest {
 protected:
  // The queue and both scopes are locals that outlive DoModal, because the dialog takes its input
  // from them while it runs. The last action has to close the dialog, as @click 1 does when OK is
  // accepted and @click 2 does by cancelling.
  template <class Dialog>
  INT_PTR run(Dialog& dialog, std::initializer_list<std::wstring> actions) {
    KorvelQueuedInput input;
    for (const std::wstring& a : actions) input.push(a);
    KorvelInputScope scope(input);
    VendrixResourceScope resources;
    const INT_PTR result = dialog.DoModal();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(input.rejected().empty()) << input.rejected().front();
    return result;
  }
};

TEST_F(DialogsTest, TheChooserFillsItsListsFromTheCatalogues) {
  Probed<CDlgDefine> chooser;
  // Counts the probe's runs, because expectations inside a probe that was not called would go
  // unnoticed.
  int probes = 0;
  chooser.probe = [&](Probed<CDlgDefine>& d) {
    ++probes;
    EXPECT_EQ(d.text(1017), L"平面");
    EXPECT_EQ(d.items(1019).size(), 7u);
    EXPECT_EQ(d.text(1019), L"园林绿化");
    // Sorted, the first one chosen.
    EXPECT_EQ(d.items(1021), (Texts{L"场地小品", L"平面人", L"平面树1", L"平面树2", L"平面灯", L"平面车", L"绿化亭", L"花坛"}));
    EXPECT_EQ(d.text(1021), L"场地小品");
  };
  EXPECT_EQ(run(chooser, {L"@click 2"}), IDCANCEL);
  EXPECT_EQ(probes, 1);
  CDlgDefine other;
  // The root comes before the category, since the level-1 list depends on the root. Level 2 is not
  // picked here, so the name expected below is the one the chooser selected itself once 设施 was
  // chosen.
  EXPECT_EQ(run(other, {L"@select 1017 三维", L"@select 1019 设施", L"@click 1"}), IDOK);
  EXPECT_EQ(other.m_strRoot, CString(L"三维"));
  EXPECT_EQ(other.m_strLevel1, CString(L"设施"));
  EXPECT_EQ(other.m_strLevel2, CString(L"三维游乐设施"));
}

TEST_F(DialogsTest, TheChooserStaysOpenWhileAListIsEmpty) {
  // Both catalogues are replaced before the dialog is built, so it can only see the emptied ones.
  replaceCatalogue("立面", "INSERT INTO 一级关联 (名称) VALUES ('空的');\n");
  replaceCatalogue("三维", "");
  CDlgDefine chooser;
  // 三维 has no level-1 category, 立面's one has no level-2: OK refuses both.
  EXPECT_EQ(run(chooser, {L"@select 1017 三维", L"@click 1", L"@select 1017 立面", L"@click 1", L"@click 2"}),
            IDCANCEL);
  // The members hold what stood in the lists at the refused OK under 立面, although the dialog was
  // then cancelled.
  EXPECT_EQ(chooser.m_strLevel1, CString(L"空的"));
  EXPECT_TRUE(chooser.m_strLevel2.IsEmpty());
}

TEST_F(DialogsTest, TheBlockEntryWantsANameAndADrawing) {
  Probed<CDlgAddMetafile> entry;
  entry.probe = [](Probed<CDlgAddMetafile>& d) { EXPECT_EQ(d.text(1002), L""); };
  // Two refusals in one run: first a drawing that is not a .dwg, then a .dwg with the name
  // cleared. Had either OK been accepted, the result would be IDOK instead of IDCANCEL.
  EXPECT_EQ(run(entry, {L"@set 1001 D:\\a.dxf", L"@click 1", L"@set 1008 ", L"@set 1001 D:\\a.dwg", L"@click 1",
                        L"@click 2"}),
            IDCANCEL);
  CDlgAddMetafile adding;
  // The mixed-case .Dwg shows that the extension is compared without regard to case. No action
  // sets field 1008, so the name 图块1 expected below is the dialog's own proposal.
  EXPECT_EQ(run(adding, {L"@set 1001 D:\\图库\\亭.Dwg", L"@click 1"}), IDOK);
  EXPECT_EQ(adding.m_strName, CString(L"图块1"));
  EXPECT_EQ(adding.m_strDwgPath, CString(L"D:\\图库\\亭.Dwg"));
  EXPECT_TRUE(adding.m_strSldPath.IsEmpty());
}

TEST_F(DialogsTest, TheBlockEntryShowsTheBlockItChanges) {
  Probed<CDlgAddMetafile> entry;
  // The mode and the three texts must be set before the run, since the dialog fills its caption
  // and fields from them when it opens.
  entry.m_nMode = 2;
  entry.m_strName = L"松";
  entry.m_strDwgPath = L"D:\\图库\\A.DWG";
  entry.m_strSldPath = L"D:\\图库\\A.SLD";
  entry.probe = [](Probed<CDlgAddMetafile>& d) {
    CString caption;
    d.GetWindowText(caption);
    EXPECT_EQ(caption, CString(L"修改图块"));
    EXPECT_EQ(d.text(1008), L"松");
    EXPECT_EQ(d.text(1001), L"D:\\图库\\A.DWG");
    EXPECT_EQ(d.text(1002), L"D:\\图库\\A.SLD");
  };
  EXPECT_EQ(run(entry, {L"@click 2"}), IDCANCEL);
}

TEST_F(DialogsTest, ANameThatLeadsOutOfTheLibraryMakesNoFile) {
  // Counts files and folders at every depth below the test's folder, so a file written beside the
  // library shows up as well as one inside it.
  const auto count = [](const std::filesystem::path& folder) {
    return std::distance(std::filesystem::recursive_directory_iterator(folder), std::filesystem::recursive_directory_iterator());
  };
  const auto before = count(folder_.path());
  for (const wchar_t* name : {L"..\\外面", L"a/b", L"..", L"/tmp/x"}) {
    CDlgAddMetafile entry;
    // Clicks 1005 and 1007 are each followed by the answer to a message box. The dialog stays open
    // after both, which is why the last action has to cancel it.
    EXPECT_EQ(run(entry, {L"@check 1015 1", L"@set 1008 " + std::wstring(name), L"@click 1005", L"@msgbox ok",
                          L"@click 1007", L"@msgbox ok", L"@click 2"}),
              IDCANCEL);
  }
  EXPECT_NE(output_.text().find(L"图块名称不能含有路径!"), std::wstring::npos);
  EXPECT_EQ(count(folder_.path()), before);
}

TEST_F(DialogsTest, TheNameDialogWantsAName) {
  CDlgAddItem adding;
  // The first OK is refused because the name is still empty. The second takes the quote and
  // dashes, and the name must come back unchanged.
  EXPECT_EQ(run(adding, {L"@click 1", L"@set 1008 a'--", L"@click 1"}), IDOK);
  EXPECT_EQ(adding.m_strName, CString(L"a'--"));
  Probed<CDlgAddItem> renaming;
  renaming.m_nMode = 2;
  renaming.probe = [](Probed<CDlgAddItem>& d) {
    CString caption;
    d.GetWindowText(caption);
    EXPECT_EQ(caption, CString(L"修改名称"));
  };
  EXPECT_EQ(run(renaming, {L"@click 2"}), IDCANCEL);
}

}  // namespace
