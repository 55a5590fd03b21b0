#pragma once
// Runs the browser on queued actions and looks at it as the user leaves it.
#include <functional>
#include <string>
#include <vector>

#include "blocklib/CDlgVendrix.h"
#include "library_fixture.h"
#include "ui/input_source.h"

class ProbedBrowser : public CDlgVendrix {
 public:
  std::function<void(ProbedBrowser&)> probe;
  void OnCancel() override {
    if (probe) probe(*this);
    CDlgVendrix::OnCancel();
  }
  // The texts of an item's children.
  std::vector<std::wstring> children(const wchar_t* path) {
    std::vector<std::wstring> out;
    HTREEITEM item = path ? Tree().korvelFindPath(path) : TVI_ROOT;
    for (HTREEITEM c = Tree().GetChildItem(item); c; c = Tree().GetNextSiblingItem(c)) out.push_back(Tree().GetItemText(c).str());
    return out;
  }
  long dataOf(const wchar_t* path) { return static_cast<int>(Tree().GetItemData(Tree().korvelFindPath(path))); }
  std::wstring selected() {
    std::wstring out;
    for (HTREEITEM i = Tree().GetSelectedItem(); i; i = Tree().GetParentItem(i))
      out = Tree().GetItemText(i).str() + (out.empty() ? L"" : L"/" + out);
    return out;
  }
  // The file names the thumbnails show, relative to the library folder.
  std::vector<std::wstring> thumbnails() {
    std::vector<std::wstring> out;
    for (int i = 0; i < kThumbnails; ++i) {
      const CString path = Thumbnail(i).GetDwgFile();
      if (!path.IsEmpty()) out.push_back(path.Mid(LibraryPath().GetLength()).str());
    }
    return out;
  }
  std::vector<int> marked() {
    std::vector<int> out;
    for (int i = 0; i < kThumbnails; ++i)
      if (Thumbnail(i).GetBackColor() == kMarkColour) out.push_back(i);
    return out;
  }
};

class BrowserTest : public LibraryTest {
 protected:
  // Runs the browser (at `preset`) on the actions, then @click 2; `probe` sees it before it closes.
  void run(const wchar_t* preset, const std::vector<std::wstring>& actions,
           std::function<void(ProbedBrowser&)> probe) {
    KorvelQueuedInput input;
    for (const std::wstring& a : actions) input.push(a);
    input.push(L"@click 2");
    KorvelInputScope scope(input);
    VendrixResourceScope resources;
    ProbedBrowser browser;
    if (preset) browser.m_strPresetPath = preset;
    bool probed = false;
    browser.probe = [&](ProbedBrowser& b) {
      probed = true;
      probe(b);
    };
    browser.DoModal();
    EXPECT_TRUE(probed);
    rejected_ = input.rejected();
    EXPECT_TRUE(rejected_.empty()) << rejected_.front();
  }
  std::deque<std::wstring> rejected_;
};
