// The element operations on child i of a panel: the types each one tries,
// in order, the joined and cut texts, the brush rule, and the missing child.
#include "ui/shell/element_helpers.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image.h"
#include "platform/xaml/progress_bar.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/slider.h"
#include "platform/xaml/stack_panel.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_box.h"

namespace {

using namespace plat::xaml;

// A grid as a layout gives it: 0 text block, 1 text box, 2 button with an
// icon and a caption, 3 plain button, 4 check box, 5 radio button, 6
// rectangle, 7 progress bar.
struct Panel8 {
  Ref<Grid> grid = Grid::Create();
  Ref<TextBlock> text = TextBlock::Create();
  Ref<TextBox> box = TextBox::Create();
  Ref<Button> icon_button = Button::Create();
  Ref<Grid> icon_content = Grid::Create();
  Ref<Image> icon = Image::Create();
  Ref<TextBlock> caption = TextBlock::Create();
  Ref<Button> button = Button::Create();
  Ref<CheckBox> check = CheckBox::Create();
  Ref<RadioButton> radio = RadioButton::Create();
  Ref<Rectangle> rect = Rectangle::Create();
  Ref<ProgressBar> bar = ProgressBar::Create();
  Panel8() {
    icon_content->Children().Add(icon.get());
    icon_content->Children().Add(caption.get());
    icon_button->SetContentElement(icon_content.get());
    for (UIElement* e : std::initializer_list<UIElement*>{text.get(), box.get(), icon_button.get(), button.get(),
                                                          check.get(), radio.get(), rect.get(), bar.get()})
      grid->Children().Add(e);
  }
};

std::string Utf8(const std::u16string& s) { return plat::Utf16ToUtf8(s); }

TEST(ElementHelpers, ChildTextReachesEveryTextKind) {
  Panel8 p;
  for (int i = 0; i < 6; i++) EXPECT_EQ(SetChildText(p.grid.get(), i, "Voie", "A1"), kHrOk) << i;
  EXPECT_EQ(Utf8(p.text->GetText()), "Voie A1");
  EXPECT_EQ(Utf8(p.box->GetText()), "Voie A1");
  EXPECT_EQ(Utf8(p.caption->GetText()), "Voie A1");  // the caption at 1, the icon kept
  EXPECT_EQ(p.icon_button->GetContentElement(), p.icon_content.get());
  EXPECT_EQ(p.icon_content->Children().At(0), p.icon.get());
  EXPECT_EQ(Utf8(p.button->GetContentText()), "Voie A1");
  EXPECT_EQ(Utf8(p.check->GetContentText()), "Voie A1");
  EXPECT_EQ(Utf8(p.radio->GetContentText()), "Voie A1");
  // No text kind, or no such child: E_FAIL and nothing changes.
  EXPECT_EQ(SetChildText(p.grid.get(), 6, "x"), kHrFail);
  EXPECT_EQ(SetChildText(p.grid.get(), 8, "x"), kHrFail);
  EXPECT_EQ(SetChildText(p.grid.get(), -1, "x"), kHrFail);
  EXPECT_EQ(SetChildText(nullptr, 0, "x"), kHrFail);
  EXPECT_EQ(Utf8(p.text->GetText()), "Voie A1");
  // Windows-1252 widened; 600 characters cut to 511; wide text as it is.
  SetChildText(p.grid.get(), 0,
               "Tension \xE9lev\xE9"
               "e");
  EXPECT_EQ(Utf8(p.text->GetText()),
            "Tension \xC3\xA9lev\xC3\xA9"
            "e");
  SetChildText(p.grid.get(), 0, std::string(600, 'x').c_str());
  EXPECT_EQ(p.text->GetText().size(), kElementTextMax);
  EXPECT_EQ(SetChildTextW(p.grid.get(), 1, u"\u03A9"), kHrOk);
  EXPECT_EQ(p.box->GetText(), u"\u03A9");
}

TEST(ElementHelpers, FontSizeColourAndVisibilityFollowTheirTypeRules) {
  Panel8 p;
  EXPECT_EQ(SetChildFontSize(p.grid.get(), 4, 30.0f), kHrOk);
  EXPECT_EQ(p.check->GetFontSize(), 30.0f);
  EXPECT_EQ(SetChildFontSize(p.grid.get(), 5, 31.0f), kHrOk);
  EXPECT_EQ(p.radio->GetFontSize(), 31.0f);
  EXPECT_EQ(SetChildFontSize(p.grid.get(), 0, 32.0f), kHrOk);
  EXPECT_EQ(p.text->GetFontSize(), 32.0f);
  EXPECT_EQ(SetChildFontSize(p.grid.get(), 1, 33.0f), kHrFail);  // a text box takes no size here

  // A null brush: a new one of the colour (red in the low byte); a brush: it, the colour ignored.
  EXPECT_EQ(SetChildColor(p.grid.get(), 0, nullptr, 0x00FF00), kHrOk);
  auto* own = dynamic_cast<SolidColorBrush*>(p.text->GetForeground());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetColor().argb, 0xFF00FF00u);
  Ref<SolidColorBrush> shared = SolidColorBrush::Create(Color(0xFF123456));
  for (int i : {1, 7}) EXPECT_EQ(SetChildColor(p.grid.get(), i, shared.get(), 0xFF), kHrOk) << i;
  EXPECT_EQ(p.box->GetForeground(), shared.get());
  EXPECT_EQ(p.bar->GetForeground(), shared.get());
  EXPECT_EQ(SetChildColor(p.grid.get(), 6, shared.get(), 0), kHrFail);
  EXPECT_EQ(SetChildFill(p.grid.get(), 6, shared.get(), 0), kHrOk);
  EXPECT_EQ(p.rect->GetFill(), shared.get());

  EXPECT_EQ(ShowChild(p.grid.get(), 6, 2), kHrOk);  // any flag but 1 collapses
  EXPECT_EQ(p.rect->GetVisibility(), Visibility::Collapsed);
  EXPECT_EQ(ShowChild(p.grid.get(), 6, 1), kHrOk);
  EXPECT_EQ(p.rect->GetVisibility(), Visibility::Visible);
  EXPECT_EQ(ShowChild(p.grid.get(), 9, 1), kHrFail);
  EXPECT_EQ(EnableChild(p.grid.get(), 3, 0), kHrOk);
  EXPECT_FALSE(p.button->GetIsEnabled());
  EXPECT_EQ(EnableChild(p.grid.get(), 0, 0), kHrFail);  // a text block is no control
  EXPECT_EQ(SetChildChecked(p.grid.get(), 4, 1), kHrOk);
  EXPECT_TRUE(p.check->GetIsChecked());
  EXPECT_EQ(SetChildChecked(p.grid.get(), 4, 2), kHrOk);
  EXPECT_FALSE(p.check->GetIsChecked());
}

TEST(ElementHelpers, IndexInParentGrid) {
  Panel8 p;
  EXPECT_EQ(GetIndexInParent(p.button.get()), 3);
  EXPECT_EQ(GetIndexInParent(p.grid.get()), -1);  // no parent
  Ref<StackPanel> stack = StackPanel::Create();
  Ref<Button> b = Button::Create();
  stack->Children().Add(b.get());
  EXPECT_EQ(GetIndexInParent(b.get()), -1);  // the parent is no grid
  EXPECT_EQ(ShowStackPanelChild(stack.get(), 0, 0), kHrOk);
  EXPECT_EQ(b->GetVisibility(), Visibility::Collapsed);
}

// The shared routines of the setup pages and the message windows.
TEST(ElementHelpers, TheCursorMarkUnderlinesOnlyATextOfTheRow) {
  Ref<Grid> row = Grid::Create();
  std::vector<Ref<TextBlock>> cells;
  for (int i = 0; i < 12; i++) {
    cells.push_back(TextBlock::Create());
    row->Children().Add(cells.back().get());
  }
  EXPECT_EQ(MarkChildCurrent(row.get(), 3, true), kHrOk);
  EXPECT_TRUE(cells[3]->GetUnderline());
  EXPECT_EQ(MarkChildCurrent(row.get(), 4, false), kHrOk);  // not underlined: stays so
  EXPECT_FALSE(cells[4]->GetUnderline());
  for (int i = 12; i <= 15; i++) EXPECT_EQ(MarkChildCurrent(row.get(), i, true), kHrFail) << i;
  EXPECT_EQ(MarkChildCurrent(nullptr, 0, true), kHrFail);
  Panel8 p;
  EXPECT_EQ(MarkChildCurrent(p.grid.get(), 1, true), kHrFail);  // a text box is no cell
  MarkChildCurrent(row.get(), 3, false);
  for (const auto& c : cells) EXPECT_FALSE(c->GetUnderline());
}

TEST(ElementHelpers, AKeysCaptionIsItsTextContentOnly) {
  Ref<Button> key = Button::Create();
  std::optional<std::u16string> text = u"unchanged";
  // No content at all: no string.
  EXPECT_EQ(GetControlContentString(key.get(), &text), kHrOk);
  EXPECT_FALSE(text.has_value());
  key->SetContentText(u"X");
  EXPECT_EQ(GetControlContentString(key.get(), &text), kHrOk);
  EXPECT_EQ(text, std::optional<std::u16string>(u"X"));
  // A picture is no caption: the text is left alone.
  Ref<Image> picture = Image::Create();
  key->SetContentElement(picture.get());
  text = u"kept";
  EXPECT_EQ(GetControlContentString(key.get(), &text), kHrFail);
  EXPECT_EQ(text, std::optional<std::u16string>(u"kept"));
  EXPECT_EQ(GetControlContentString(key.get(), nullptr), kHrPointer);
  EXPECT_EQ(GetControlContentString(nullptr, &text), kHrFail);
}

TEST(ElementHelpers, ARadioButtonShowsOnlyOnOne) {
  Ref<RadioButton> radio = RadioButton::Create();
  EXPECT_EQ(ShowRadioButton(radio.get(), 2), kHrOk);
  EXPECT_EQ(radio->GetVisibility(), Visibility::Collapsed);
  EXPECT_EQ(ShowRadioButton(radio.get(), 1), kHrOk);
  EXPECT_EQ(radio->GetVisibility(), Visibility::Visible);
  EXPECT_EQ(ShowRadioButton(radio.get(), 0), kHrOk);
  EXPECT_EQ(radio->GetVisibility(), Visibility::Collapsed);
  EXPECT_EQ(ShowRadioButton(nullptr, 1), kHrFail);
}

TEST(ElementHelpers, ASliderValueGoesOnlyToARangeControl) {
  Panel8 p;
  Ref<Slider> slider = Slider::Create();
  slider->SetMaximum(255);
  p.grid->Children().Add(slider.get());  // child 8
  EXPECT_EQ(SetSliderValue(p.grid.get(), 8, 128.0f), kHrOk);
  EXPECT_EQ(slider->GetValue(), 128.0);
  EXPECT_EQ(SetSliderValue(p.grid.get(), 8, 300.0f), kHrOk);  // the slider's own maximum applies
  EXPECT_EQ(slider->GetValue(), 255.0);
  EXPECT_EQ(SetSliderValue(p.grid.get(), 7, 40.0f), kHrOk);  // a progress bar
  EXPECT_EQ(p.bar->GetValue(), 40.0);
  p.text->SetText(u"t");
  EXPECT_EQ(SetSliderValue(p.grid.get(), 0, 1.0f), kHrFail);  // a text block
  EXPECT_EQ(Utf8(p.text->GetText()), "t");
  EXPECT_EQ(SetSliderValue(p.grid.get(), 9, 1.0f), kHrFail);
  EXPECT_EQ(SetSliderValue(nullptr, 0, 1.0f), kHrFail);
}

}  // namespace
