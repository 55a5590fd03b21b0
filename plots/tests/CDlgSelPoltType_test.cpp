/*
 * Runs the class picker over a small catalogue and checks its tree, its choice, its menus and the
 * rows it writes. SetUp fills the catalogue, run queues the actions and returns how the picker
 * ended, a probe lists the tree at cancelling, and codes reads a table back. The tree paths in the
 * actions are item texts of the form code:name joined by "/", so they depend on the rows from
 * SetUp.
 */
#include "plots/CDlgSelPoltType.h"

#include <functional>
#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "plots/PlotResources.h"
#include "ui/input_source.h"

namespace {

using Texts = std::vector<std::wstring>;

// The picker, letting a test look at its tree as the user cancels it.
class ProbedPicker : public CDlgSelPoltType {
 public:
  std::function<void(ProbedPicker&)> probe;
  void OnCancel() override {
    if (probe) probe(*this);
    CDlgSelPoltType::OnCancel();
  }
  // Every item as its path of texts joined by "/", in tree order.
  Texts items() const {
    Texts out;
    walk(m_tree.GetRootItem(), L"", out);
    return out;
  }

 private:
  // Depth first: an item is listed, then its children with its path as prefix, then its next
  // sibling. A null handle, as for the children of a leaf, ends the loop at once.
  void walk(HTREEITEM item, const std::wstring& prefix, Texts& out) const {
    for (; item; item = m_tree.GetNextSiblingItem(item)) {
      const std::wstring path = prefix + m_tree.GetItemText(item).str();
      out.push_back(path);
      walk(m_tree.GetChildItem(item), path + L"/", out);
    }
  }
};

class PickerTest : public CatalogueFolder {
 protected:
  void SetUp() override {
    CatalogueFolder::SetUp();
    AddPlotResources();
    // The order of the rows counts: the tests expect siblings and table reads in it, and look for
    // an added row behind X1a, the last one.
    replaceRows(R"(
INSERT INTO 地块主表 (地块代号, 地块名称, 地块颜色) VALUES ('R', '居住用地', '50'), ('G', '绿地', '90'), ('X', '试验', '5');
INSERT INTO 城市地块数据表 (地块代号, 地块名称, 地块颜色) VALUES
  ('R2', '二类居住用地', '52'), ('R21', '住宅:低层', '53'), ('R21 ', '带空格', '1'), ('XR2', '交叉', '3'),
  ('XR', '试验居住', '4'), ('Q1', '无主', '6'), ('X1', '试验一', '7'), ('X1a', '叶', '8');
INSERT INTO 村镇地块数据表 (地块代号, 地块名称, 地块颜色) VALUES ('R1', '村民住宅用地', '61');
)");
  }

  INT_PTR run(CDlgSelPoltType& picker, std::initializer_list<std::wstring> actions) {
    // The queue and its scope must stand before DoModal, which takes its actions from them. Below,
    // front() is evaluated only when the check fails, that is when the list has an entry.
    KorvelQueuedInput input;
    for (const std::wstring& a : actions) input.push(a);
    KorvelInputScope scope(input);
    PlotResourceScope resources;
    const INT_PTR result = picker.DoModal();
    EXPECT_TRUE(input.rejected().empty()) << input.rejected().front();
    return result;
  }

  Texts codes(const wchar_t* table) {
    // A connection of its own reads the table, so the result shows what was written and not what a
    // picker's tree holds.
    CPlotClassDatabase db;
    EXPECT_EQ(db.OpenMdb(mdb()), 1);
    CStringArray codes, names;
    EXPECT_EQ(db.ReadCodesAndNames(table, codes, names), 1);
    return TextsOf(codes);
  }
};

TEST_F(PickerTest, EveryLevelHangsUnderEachParentThatHoldsIt) {
  ProbedPicker picker;
  Texts shown;
  picker.probe = [&](ProbedPicker& p) { shown = p.items(); };
  EXPECT_EQ(run(picker, {L"@click 2"}), IDCANCEL);
  // XR holds R and is one longer, so it hangs under R as well as under X; "R21 " counts its blank and hangs
  // under R21, not under R2; Q1 has no parent and is not shown.
  EXPECT_EQ(shown, (Texts{L"R:居住用地", L"R:居住用地/R2:二类居住用地", L"R:居住用地/R2:二类居住用地/R21:住宅:低层",
                          L"R:居住用地/R2:二类居住用地/R21:住宅:低层/R21 :带空格",
                          L"R:居住用地/R2:二类居住用地/XR2:交叉", L"R:居住用地/XR:试验居住",
                          L"R:居住用地/XR:试验居住/XR2:交叉", L"G:绿地", L"X:试验", L"X:试验/XR:试验居住",
                          L"X:试验/XR:试验居住/XR2:交叉", L"X:试验/X1:试验一", L"X:试验/X1:试验一/X1a:叶"}));
}

TEST_F(PickerTest, AnyOtherLandKindListsTheVillageClasses) {
  ProbedPicker picker;
  picker.m_strLandKind = L"村镇用地";
  Texts shown;
  picker.probe = [&](ProbedPicker& p) { shown = p.items(); };
  EXPECT_EQ(run(picker, {L"@tree 217 R:居住用地/R1:村民住宅用地", L"@click 1"}), IDOK);
  EXPECT_EQ(picker.m_strCode.str() + L"|" + picker.m_strName.str(), L"R1|村民住宅用地");
  EXPECT_EQ(picker.m_nColorIndex, 61);
}

TEST_F(PickerTest, OkTakesTheSelectedClassWithItsColour) {
  struct Case {
    std::wstring path;
    std::wstring code;
    std::wstring name;
    int color;
  };
  // The second name has a colon of its own: R21:住宅:低层 must give the code R21 and the name 住宅:低层,
  // so a cut at the last colon would be wrong.
  const Case cases[] = {
      {L"R:居住用地", L"R", L"居住用地", 50},
      {L"R:居住用地/R2:二类居住用地/R21:住宅:低层", L"R21", L"住宅:低层", 53},
      {L"X:试验/XR:试验居住", L"XR", L"试验居住", 4},
  };
  for (const Case& c : cases) {
    CDlgSelPoltType picker;
    // The first OK comes before any class is chosen; it must leave the picker open for the
    // selection and the second OK.
    EXPECT_EQ(run(picker, {L"@click 1", L"@tree 217 " + c.path, L"@click 1"}), IDOK) << c.path;
    EXPECT_EQ(picker.m_strCode.str(), c.code);
    EXPECT_EQ(picker.m_strName.str(), c.name);
    EXPECT_EQ(picker.m_nColorIndex, c.color);
  }
}

// Without the catalogue there is nothing to choose from: the missing file is named and the picker closes, as for
// a catalogue that cannot be read.
TEST_F(PickerTest, WithoutTheCatalogueTheMissingFileIsNamedAndThePickerCloses) {
  std::filesystem::remove(catalogue());
  CDlgSelPoltType picker;
  // No action is queued, so the picker has to end by itself.
  EXPECT_EQ(run(picker, {}), IDCANCEL);
  const std::wstring said = L"找不到数据库文件" + korvelFromUtf8(catalogue().string()) + L"!";
  EXPECT_NE(output_.text().find(said), std::wstring::npos) << korvelToUtf8(output_.text());
}

TEST_F(PickerTest, StandardClassesOfferNoChangesAndAddedOnesDo) {
  CDlgSelPoltType picker;
  run(picker, {L"@rclick 217 R:居住用地", L"@rclick 217 R:居住用地/R2:二类居住用地", L"@rclick 217 X:试验",
               L"@rclick 217 X:试验/X1:试验一/X1a:叶", L"@click 2"});
  const std::wstring shown = output_.text();
  // The blank after the colon and the line end after the entries make this match a whole menu: 302
  // 新建主项 alone is not found in the menu that goes on with 301.
  const auto menu = [&](const std::wstring& entries) { return shown.find(L": " + entries + L"\n") != std::wstring::npos; };
  EXPECT_TRUE(menu(L"302 新建主项")) << shown;
  EXPECT_TRUE(menu(L"302 新建主项 | 301 新建代号")) << shown;
  EXPECT_TRUE(menu(L"301 新建代号 | 303 删除代号")) << shown;
  EXPECT_NE(shown.find(L"[menu] at"), std::wstring::npos);
}

TEST_F(PickerTest, NewClassesAreWrittenAtOnceAndShownUnderTheirParent) {
  ProbedPicker picker;
  Texts shown;
  picker.probe = [&](ProbedPicker& p) { shown = p.items(); };
  run(picker, {// A sub-code of X1: X1b is taken as typed; X1 and AX1 are refused first.
               L"@rclick 217 X:试验/X1:试验一", L"@click 301", L"@set 222 AX1", L"@set 223 乙", L"@click 1",
               L"@set 222 X1", L"@click 1", L"@set 222 X1b", L"@click 1",
               // A main class " q " becomes Q; Q's existing sub-code Q1 now shows only after a new opening.
               L"@rclick 217 G:绿地", L"@click 302", L"@set 222  q ", L"@set 223 新主项", L"@click 1",
               // X1a again: the duplicate message, nothing added.
               L"@rclick 217 X:试验/X1:试验一", L"@click 301", L"@set 222 X1a", L"@set 223 重", L"@click 1",
               L"@msgbox ok", L"@click 2"});
  // AX1 is one longer than X1 and holds it, which would be enough to hang it under X1 in the tree,
  // yet it is refused as a new code. The rule for entry is stricter than the one for display.
  EXPECT_EQ(codes(L"城市地块数据表").back(), L"X1b");
  EXPECT_EQ(codes(L"地块主表"), (Texts{L"R", L"G", L"X", L"Q"}));
  EXPECT_NE(output_.text().find(L"<X1a>地块代号已经存在!"), std::wstring::npos);
  EXPECT_NE(output_.text().find(L"新建代号"), std::wstring::npos);
  // A child is listed after its parent, so Q as the last item shows that it has no child.
  EXPECT_EQ(shown.back(), L"Q:新主项");
  EXPECT_EQ(std::count(shown.begin(), shown.end(), L"X:试验/X1:试验一/X1b:乙"), 1);
}

TEST_F(PickerTest, DeletingAsksFirstAndTakesTheFirstRowOfTheCode) {
  CDlgSelPoltType picker;
  run(picker, {L"@rclick 217 X:试验/X1:试验一/X1a:叶", L"@click 303", L"@msgbox no",
               L"@rclick 217 X:试验/X1:试验一/X1a:叶", L"@click 303", L"@msgbox yes", L"@click 2"});
  // The answer no left X1a in place for the second attempt; after yes the other seven rows keep
  // their order.
  EXPECT_EQ(codes(L"城市地块数据表"), (Texts{L"R2", L"R21", L"R21 ", L"XR2", L"XR", L"Q1", L"X1"}));
  EXPECT_NE(output_.text().find(L"是否真的删除该项?"), std::wstring::npos);
}

TEST_F(PickerTest, PickingFromADialogStepsAsideAndComesBack) {
  CAcUiDialog caller(CDlgSelPoltType::IDD);
  PickedPlotClass picked;
  KorvelQueuedInput input{L"@tree 217 G:绿地", L"@click 1"};
  KorvelInputScope scope(input);
  const CString village = L"村镇用地";
  ASSERT_EQ(PickPlotClass(caller, nullptr, picked), 1);
  EXPECT_EQ(picked.code.str() + picked.name.str(), L"G绿地");
  EXPECT_EQ(picked.colorIndex, 90);
  // The scope still holds the same queue, so the second picker takes this cancel and the answer is
  // 0 instead of 1.
  input.push(L"@click 2");
  EXPECT_EQ(PickPlotClass(caller, &village, picked), 0);
  EXPECT_FALSE(caller.korvelInEditorCommand());
}

}  // namespace
