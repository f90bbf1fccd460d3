// The layouts of the one-channel pickers against the contract their code
// relies on: the named elements with their kinds, the child order of the
// tabs and cell grids, one radio group, the styles and the exit picture.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "picker_fixture.h"
#include "platform/xaml/application.h"
#include "platform/xaml/image.h"
#include "platform/xaml/text_block.h"
#include "ui/acquisition/group_paged_popup.h"

namespace {

using plat::xaml::Button;
using plat::xaml::Grid;
using plat::xaml::RadioButton;
using qar_test::PickerTest;

// The opening tag of the element of that name in a layout file.
std::string TagOf(const std::string& xaml, const std::string& name) {
  // The closing quote is part of the search, so chkgrdVoie_1 would not match chkgrdVoie_11. A
  // missing name gives an empty tag, in which the callers' style search fails.
  const size_t at = xaml.find("x:Name=\"" + name + "\"");
  if (at == std::string::npos) return "";
  // Going back to the bracket takes in attributes on either side of the name. Stopping at the
  // first closing bracket keeps the styles of child elements out.
  const size_t start = xaml.rfind('<', at);
  return xaml.substr(start, xaml.find('>', at) - start);
}

struct PickerLayout {
  const char* cls;
  const char* file;
  std::vector<std::string> tabs;  // children 1.. of grdGroupeOngletVoie
  int cells;
  bool functions;
};

// The number in a tab's name is its page, not its position: the special inputs keep 10 even where,
// with ten inputs, theirs is the second tab.
std::vector<std::string> TwentyInputTabs() {
  std::vector<std::string> t;
  for (int k = 0; k < 10; k++) t.push_back("btngrdAcquisitionGroupe_" + std::to_string(k));
  t.push_back("btngrdAcquisitionGroupe_Spe_10");
  return t;
}

TEST_F(PickerTest, ThePickerLayoutsKeepTheirContract) {
  const std::vector<std::string> ten_input_tabs = {"btngrdAcquisitionGroupe_0", "btngrdAcquisitionGroupe_Spe_10"};
  const PickerLayout layouts[] = {
      {"Wnd_ValidationVoieSingle", "184_Wnd_ValidationVoieSingle.xaml", TwentyInputTabs(), 20, false},
      {"Wnd_ValidationVoieSingle10Channels", "185_Wnd_ValidationVoieSingle10Channels.xaml", ten_input_tabs, 10, false},
      {"Wnd_ValidationVoieSingleAndFunction", "186_Wnd_ValidationVoieSingleAndFunction.xaml", TwentyInputTabs(), 20,
       true},
      {"Wnd_ValidationVoieSingleAndFunction10Channels", "187_Wnd_ValidationVoieSingleAndFunction10Channels.xaml",
       ten_input_tabs, 10, true},
  };
  for (const PickerLayout& l : layouts) {
    SCOPED_TRACE(l.cls);
    plat::xaml::Ref<plat::xaml::UserControl> uc;
    ASSERT_EQ(plat::xaml::Application::Instance().CreateObject(l.cls, &uc), kHrOk);
    // The lookups through window_ below must search the layout just created, so it is set anew on
    // each pass.
    window_ = uc.get();
    const std::string xaml = qar_test::ReadLayout(l.file);
    ASSERT_FALSE(xaml.empty());

    auto root = El<Grid>("grdAcquisitionVoie");
    EXPECT_EQ(static_cast<const plat::xaml::UIElement*>(uc->GetContent()), root.get());
    auto tabs = El<Grid>("grdGroupeOngletVoie");
    EXPECT_EQ(tabs->Parent(), El<Grid>("grdGroupeOnglet").get());
    // The caption takes child 0, so twenty inputs give 11 tabs and 12 children. A wrong count ends
    // the test here, before the loop indexes the children.
    ASSERT_EQ(tabs->Children().Count(), l.tabs.size() + 1);
    EXPECT_NE(dynamic_cast<plat::xaml::TextBlock*>(tabs->Children().At(0)), nullptr);  // the caption
    for (size_t k = 0; k < l.tabs.size(); k++) {
      EXPECT_EQ(tabs->Children().At(k + 1), El<Button>(l.tabs[k]).get()) << l.tabs[k];
      EXPECT_NE(TagOf(xaml, l.tabs[k]).find("Style=\"{StaticResource Button_DarkTheme_Group}\""), std::string::npos);
    }

    std::vector<std::string> cells;
    // Cell numbers start at 11: twenty cells run from 11 to 30, ten from 11 to 20.
    for (int i = 0; i < l.cells; i++) cells.push_back("chkgrdVoie_" + std::to_string(11 + i));
    std::vector<std::pair<std::string, std::vector<std::string>>> grids = {{"grdVoieSelection", cells}};
    if (l.functions)
      grids.push_back(
          {"grdFonctionSelection", {"chkgrdFonction_0", "chkgrdFonction_1", "chkgrdFonction_2", "chkgrdFonction_3"}});
    for (const auto& [grid_name, names] : grids) {
      auto grid = El<Grid>(grid_name);
      // The function grid's separator line follows its cells.
      ASSERT_EQ(grid->Children().Count(), names.size() + (grid_name == "grdFonctionSelection" ? 1 : 0)) << grid_name;
      for (size_t i = 0; i < names.size(); i++) {
        auto cell = El<RadioButton>(names[i]);
        EXPECT_EQ(grid->Children().At(i), cell.get()) << names[i];
        // Input and function cells carry the same group name, so that a choice in one grid
        // excludes a choice in the other.
        EXPECT_EQ(cell->GetGroupName(), "grpVoie") << names[i];
        EXPECT_NE(TagOf(xaml, names[i]).find("Style=\"{StaticResource RadioButtonGros}\""), std::string::npos);
      }
    }
    EXPECT_EQ(window_->FindName<Grid>("grdFonctionSelection").get() != nullptr, l.functions);
    // The name just past the last cell, number 31 or 21, must not exist.
    EXPECT_EQ(window_->FindName<RadioButton>("chkgrdVoie_" + std::to_string(11 + l.cells)).get(), nullptr);

    auto exit = El<Button>("btnVoieSingleExit_31");
    EXPECT_EQ(exit->Parent(), El<Grid>("grdExit").get());
    EXPECT_NE(TagOf(xaml, "btnVoieSingleExit_31").find("Style=\"{StaticResource Button_DarkTheme}\""),
              std::string::npos);
    auto* picture = dynamic_cast<plat::xaml::Image*>(exit->GetContentElement());
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->GetSource(), nullptr);
    // The width comes from the loaded picture, while the search below only proves that the layout
    // text names that source somewhere.
    EXPECT_EQ(picture->GetSource()->PixelWidth(), 40);
    EXPECT_NE(xaml.find("<Image Source=\"#237\""), std::string::npos);
  }
}

// Input pages hold 20 channels, so page 2, cell 5 is 2 * 20 + 5 = 45. Function channels follow
// from 204, four to a page: page 1, cell 2 is 204 + 4 + 2 = 210.
TEST(ChannelPages, ChannelsAndTheirPages) {
  EXPECT_EQ(PageCellChannel(2, 5), 45);
  EXPECT_EQ(PageCellChannel(kSpecialInputsPage, 3), 203);
  EXPECT_EQ(PageFunctionChannel(1, 2), 210);
  EXPECT_EQ(PageFunctionChannel(9, 3), 243);
  // The rows sit on the borders: 199 ends the last input page, 200 opens the special one, and 204
  // is the first function channel, back on page 0. Numbers outside 0 to 243 also give page 0.
  const struct {
    int channel;
    uint32_t page;
  } cases[] = {{0, 0},   {45, 2},  {199, 9}, {200, 10}, {203, 10}, {204, 0},
               {210, 1}, {243, 9}, {-1, 0},  {244, 0},  {255, 0},  {32767, 0}};
  for (const auto& c : cases) EXPECT_EQ(PageOfChannel(c.channel), c.page) << c.channel;
}

// The font size follows the length after trimming: 17 characters still get 16, 18 get 12. A blank
// name shows as one space, a name filling all 27 bytes loses its last character, and the single
// byte E9 comes out as two bytes of UTF-8.
TEST_F(PickerTest, CellTextsAreTheTrimmedNamesAtTheirFontSize) {
  const struct {
    const char* name;  // written over a blank field, at most its 27 bytes
    const char* shown;
    float font;
  } cases[] = {
      {"Voie C6", "Voie C6", 16.0f},
      {"Seventeen chars..      ", "Seventeen chars..", 16.0f},
      {"Eighteen chars....", "Eighteen chars....", 12.0f},
      {"Twenty-six characters long!", "Twenty-six characters long", 12.0f},  // no NUL in the field
      {"                          ", " ", 16.0f},
      {"Pression sortie \xE9tage 2", "Pression sortie \xC3\xA9tage 2", 12.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Blanks over the whole field remove the previous row's longer name and leave trailing spaces
    // to trim. The copy below adds no terminator.
    std::memset(::Setup.ChannelNames[45], ' ', sizeof ::Setup.ChannelNames[45]);
    std::memcpy(::Setup.ChannelNames[45], c.name, std::min<size_t>(std::strlen(c.name), 27));
    // Channel 45 lies on page 2 as cell 5, which is why the checks read Cell(5).
    ChannelPickExchange.Initial = 45;
    ASSERT_NE(Open(kWndValidationVoieSingleAndFunction), nullptr);
    EXPECT_EQ(Text(Cell(5).get()), c.shown);
    EXPECT_FLOAT_EQ(Cell(5)->GetFontSize(), c.font);
    // Each row opens its own picker, so this one is closed before the next name is written.
    ASSERT_TRUE(Tap(El<Button>("btnVoieSingleExit_31").get()));
    Settle();
  }
}

}  // namespace
