// The element operations on child i of a panel: the types each one tries,
// in order, the joined and cut texts, the brush rule, and the missing child.
#include "ui/shell/element_helpers.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "platform/os/codepage.h"
#include "platform/xaml/border.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image.h"
#include "platform/xaml/polyline.h"
#include "platform/xaml/progress_bar.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/repeat_button.h"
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
  // The panel and the fixture both hold the children, so a test can pass raw pointers from get()
  // freely while its Panel8 lives. Members are created in declaration order before the constructor
  // body runs, so each element exists by the time it is wired up.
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
    // The order matters: the icon becomes child 0 of the content grid and the caption child 1, the
    // place where the text test expects the button's text to land.
    icon_content->Children().Add(icon.get());
    icon_content->Children().Add(caption.get());
    icon_button->SetContentElement(icon_content.get());
    // The position in this list is the child index the tests use as a bare number, so inserting or
    // reordering an element shifts them all. A test that adds one more element gets it as child 8.
    for (UIElement* e : std::initializer_list<UIElement*>{text.get(), box.get(), icon_button.get(), button.get(),
                                                          check.get(), radio.get(), rect.get(), bar.get()})
      grid->Children().Add(e);
  }
};

std::string Utf8(const std::u16string& s) { return plat::Utf16ToUtf8(s); }

TEST(ElementHelpers, ChildTextReachesEveryTextKind) {
  Panel8 p;
  // The two strings are joined with one space, "Voie" and "A1" giving "Voie A1". Children 0 to 5
  // are the kinds that carry text; the streamed index tells which one failed.
  for (int i = 0; i < 6; i++) EXPECT_EQ(SetChildText(p.grid.get(), i, "Voie", "A1"), kHrOk) << i;
  EXPECT_EQ(Utf8(p.text->GetText()), "Voie A1");
  EXPECT_EQ(Utf8(p.box->GetText()), "Voie A1");
  EXPECT_EQ(Utf8(p.caption->GetText()), "Voie A1");  // the caption at 1, the icon kept
  // The text must go into the existing caption. Setting it as the button's content instead would
  // replace this grid and lose the icon.
  EXPECT_EQ(p.icon_button->GetContentElement(), p.icon_content.get());
  EXPECT_EQ(p.icon_content->Children().At(0), p.icon.get());
  EXPECT_EQ(Utf8(p.button->GetContentText()), "Voie A1");
  EXPECT_EQ(Utf8(p.check->GetContentText()), "Voie A1");
  EXPECT_EQ(Utf8(p.radio->GetContentText()), "Voie A1");
  // No text kind, or no such child: E_FAIL and nothing changes.
  EXPECT_EQ(SetChildText(p.grid.get(), 6, "x"), kHrFail);
  // The panel has children 0 to 7, so 8 is the first index past the end.
  EXPECT_EQ(SetChildText(p.grid.get(), 8, "x"), kHrFail);
  EXPECT_EQ(SetChildText(p.grid.get(), -1, "x"), kHrFail);
  EXPECT_EQ(SetChildText(nullptr, 0, "x"), kHrFail);
  // Child 0 still has the text from the loop, so none of the refused calls fell back to the first
  // child.
  EXPECT_EQ(Utf8(p.text->GetText()), "Voie A1");
  // Windows-1252 widened; 600 characters cut to 511; wide text as it is.
  SetChildText(p.grid.get(), 0,
               "Tension \xE9lev\xE9"
               "e");
  // Byte E9 widens to U+00E9, which is C3 A9 in UTF-8. Both literals are split before the last "e"
  // because a hex escape takes in every hex digit that follows it, and "e" is one.
  EXPECT_EQ(Utf8(p.text->GetText()),
            "Tension \xC3\xA9lev\xC3\xA9"
            "e");
  // The temporary string lives until the end of the full statement, so its c_str() stays valid for
  // the whole call.
  SetChildText(p.grid.get(), 0, std::string(600, 'x').c_str());
  EXPECT_EQ(p.text->GetText().size(), kElementTextMax);
  // Omega has no Windows-1252 code, so it can only arrive through the wide variant.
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
  // The helper made this brush itself. Green is the middle byte in either colour order, so
  // 0x00FF00 keeps its digits and gains only the full alpha, giving 0xFF00FF00.
  auto* own = dynamic_cast<SolidColorBrush*>(p.text->GetForeground());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetColor().argb, 0xFF00FF00u);
  Ref<SolidColorBrush> shared = SolidColorBrush::Create(Color(0xFF123456));
  // With a brush given, 0xFF would mean red if it were used; the pointer comparisons below show
  // that the very same brush is set and not a coloured copy.
  for (int i : {1, 7}) EXPECT_EQ(SetChildColor(p.grid.get(), i, shared.get(), 0xFF), kHrOk) << i;
  EXPECT_EQ(p.box->GetForeground(), shared.get());
  EXPECT_EQ(p.bar->GetForeground(), shared.get());
  // A rectangle has a fill and no foreground, so the colour helper refuses it and SetChildFill is
  // the way to paint it.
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
  // The box is checked at this point, so a flag of 2 is seen to clear it actively and not just to
  // leave it alone.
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
  // The button is child 0 of the stack panel, yet the answer is -1, the same as for an element
  // with no parent. A caller can't tell the two apart from the result.
  EXPECT_EQ(GetIndexInParent(b.get()), -1);  // the parent is no grid
  // The stack panel has its own helper to reach a child by index.
  EXPECT_EQ(ShowStackPanelChild(stack.get(), 0, 0), kHrOk);
  EXPECT_EQ(b->GetVisibility(), Visibility::Collapsed);
}

TEST(ElementHelpers, TheIndexHelpersTakeTheirSenderOnlyAsTheirKind) {
  Panel8 p;
  Ref<RepeatButton> repeat = RepeatButton::Create();
  p.grid->Children().Add(repeat.get());  // child 8
  struct Case {
    // The raw pointers stay valid because p and repeat outlive the table. Each number is the
    // result expected from one helper, with -1 where that helper must refuse the sender.
    const Object* sender;
    int button, radio, repeat, check;
  };
  const Case cases[] = {
      {p.button.get(), 3, -1, -1, -1}, {p.icon_button.get(), 2, -1, -1, -1},
      {p.radio.get(), -1, 5, -1, -1},  {repeat.get(), -1, -1, 8, -1},
      {p.check.get(), -1, -1, -1, 4},  {p.text.get(), -1, -1, -1, -1},  // no kind of key
      {nullptr, -1, -1, -1, -1},
  };
  for (const Case& c : cases) {
    // For the null sender the cast yields null, so GetIndexInParent is called with null here too.
    // For the text block the trace shows 0, its real place in the grid, although all four helpers
    // answer -1: they go by kind as well as by parent.
    SCOPED_TRACE(GetIndexInParent(dynamic_cast<const UIElement*>(c.sender)));
    EXPECT_EQ(GetButtonIndexInParent(c.sender), c.button);
    EXPECT_EQ(GetRadioIndexInParent(c.sender), c.radio);
    EXPECT_EQ(GetRepeatButtonIndexInParent(c.sender), c.repeat);
    EXPECT_EQ(GetCheckBoxIndexInParent(c.sender), c.check);
  }
  // A key outside any grid.
  Ref<Button> loose = Button::Create();
  // The kind is right this time and only the parent is absent, so -1 comes from the second
  // condition alone.
  EXPECT_EQ(GetButtonIndexInParent(loose.get()), -1);
}

TEST(ElementHelpers, TheChildGettersHandOverACountedReferenceOfTheirKind) {
  Panel8 p;
  Ref<Border> border = Border::Create();
  Ref<Grid> inner = Grid::Create();
  p.grid->Children().Add(border.get());  // 8
  p.grid->Children().Add(inner.get());   // 9
  // Taken as a starting figure, since the fixture already holds references of its own. The test
  // compares differences from it and doesn't depend on the absolute count.
  const int text_refs = p.text->RefCount();
  {
    // The inner block ends the life of this reference before the count is read again; without it
    // the release couldn't be observed.
    Ref<TextBlock> got;
    EXPECT_EQ(GetChildTextBlock(p.grid.get(), 0, &got), kHrOk);
    EXPECT_EQ(got.get(), p.text.get());
    EXPECT_EQ(p.text->RefCount(), text_refs + 1);  // the caller's own count
  }
  EXPECT_EQ(p.text->RefCount(), text_refs);  // released with the reference
  Ref<TextBox> box;
  EXPECT_EQ(GetChildTextBox(p.grid.get(), 1, &box), kHrOk);
  EXPECT_EQ(box.get(), p.box.get());
  Ref<Button> button;
  EXPECT_EQ(GetChildButton(p.grid.get(), 3, &button), kHrOk);
  EXPECT_EQ(button.get(), p.button.get());
  Ref<Border> b;
  EXPECT_EQ(GetChildBorder(p.grid.get(), 8, &b), kHrOk);
  EXPECT_EQ(b.get(), border.get());
  Ref<Grid> g;
  EXPECT_EQ(GetChildAt(p.grid.get(), 9, &g), kHrOk);
  EXPECT_EQ(g.get(), inner.get());
  // Another kind, an index beyond the children, a null panel: E_FAIL and
  // the reference as it was; a null out: E_POINTER.
  EXPECT_EQ(GetChildTextBox(p.grid.get(), 0, &box), kHrFail);
  // The reference still holds the text box from the earlier successful call, so a failed getter
  // neither clears nor replaces what the caller had.
  EXPECT_EQ(box.get(), p.box.get());
  EXPECT_EQ(GetChildButton(p.grid.get(), 4, &button), kHrFail);  // a check box is no button
  // With the border and the inner grid added, the children run from 0 to 9, and 10 is the first
  // index beyond them.
  EXPECT_EQ(GetChildAt(p.grid.get(), 10, &g), kHrFail);
  EXPECT_EQ(GetChildBorder(nullptr, 0, &b), kHrFail);
  // The panel and index are good here, so the pointer error is due to the null out alone, and it
  // differs from the E_FAIL of a missing child.
  EXPECT_EQ(GetChildTextBlock(p.grid.get(), 0, nullptr), kHrPointer);
  EXPECT_EQ(g.get(), inner.get());
}

TEST(ElementHelpers, ChildrenAreCountedClearedAndAdded) {
  Panel8 p;
  // Starts at a value no count can have, so the 8 below must have been written by the call.
  int n = -1;
  EXPECT_EQ(GetChildCount(p.grid.get(), &n), kHrOk);
  EXPECT_EQ(n, 8);
  EXPECT_EQ(GetChildCount(nullptr, &n), kHrFail);
  EXPECT_EQ(GetChildCount(p.grid.get(), nullptr), kHrPointer);
  Ref<Rectangle> added = Rectangle::Create();
  EXPECT_EQ(AddChild(p.grid.get(), added.get()), kHrOk);
  EXPECT_EQ(GetIndexInParent(added.get()), 8);
  // Only a result other than success is required; the exact code is left open.
  EXPECT_NE(AddChild(p.grid.get(), added.get()), kHrOk);  // already a child
  EXPECT_EQ(AddChild(p.grid.get(), nullptr), kHrFail);
  EXPECT_EQ(AddChild(nullptr, added.get()), kHrFail);
  EXPECT_EQ(ClearChildren(p.grid.get()), kHrOk);
  EXPECT_EQ(GetChildCount(p.grid.get(), &n), kHrOk);
  EXPECT_EQ(n, 0);
  // The test's own reference keeps the rectangle alive after clearing, which allows this check
  // that its link to the old parent is gone.
  EXPECT_EQ(added->Parent(), nullptr);
  EXPECT_EQ(ClearChildren(nullptr), kHrFail);
}

TEST(ElementHelpers, RowBoldAndTransformReachOnlyTheirChildKinds) {
  Panel8 p;
  Ref<Polyline> line = Polyline::Create();
  p.grid->Children().Add(line.get());  // 8
  p.rect->SetGridRow(3);
  EXPECT_EQ(GetChildGridRow(p.grid.get(), 6), 3);
  // Row 0 is what an element reports when no row was set, so a missing child needs the distinct
  // answer -1.
  EXPECT_EQ(GetChildGridRow(p.grid.get(), 0), 0);
  // The polyline is child 8, which makes 9 the first missing index.
  EXPECT_EQ(GetChildGridRow(p.grid.get(), 9), -1);
  EXPECT_EQ(GetChildGridRow(nullptr, 0), -1);

  // A flag of 2 makes the text bold, weight 700, and 0 returns it to 400. This differs from the
  // visibility and check flags, where anything but 1 means off.
  EXPECT_EQ(SetChildBold(p.grid.get(), 0, 2), kHrOk);
  EXPECT_EQ(p.text->GetFontWeight(), 700);
  EXPECT_EQ(SetChildBold(p.grid.get(), 0, 0), kHrOk);
  EXPECT_EQ(p.text->GetFontWeight(), 400);
  EXPECT_EQ(SetChildBold(p.grid.get(), 1, 1), kHrFail);  // a text box

  Ref<RotateTransform> turn = RotateTransform::Create();
  EXPECT_EQ(SetChildRenderTransform(p.grid.get(), 8, turn.get()), kHrOk);
  EXPECT_EQ(line->GetRenderTransform(), turn.get());
  EXPECT_EQ(SetChildRenderTransform(p.grid.get(), 6, turn.get()), kHrFail);  // a rectangle
  // The refused call must not have left the transform on the rectangle.
  EXPECT_EQ(p.rect->GetRenderTransform(), nullptr);
}

TEST(ElementHelpers, OneElementIsShownDimmedCheckedAndColoured) {
  Panel8 p;
  Ref<Polyline> line = Polyline::Create();
  Ref<Border> border = Border::Create();
  EXPECT_EQ(ShowElement(p.grid.get(), 0), kHrOk);
  // IsVisible gives 0 for a collapsed element and also for null, so 0 alone doesn't prove that an
  // element exists.
  EXPECT_EQ(IsVisible(p.grid.get()), 0);
  EXPECT_EQ(ShowElement(p.grid.get(), 1), kHrOk);
  EXPECT_EQ(IsVisible(p.grid.get()), 1);
  EXPECT_EQ(IsVisible(nullptr), 0);
  // The button is hidden with 2 and the other four with 0, so the loop below covers both ways of
  // hiding.
  EXPECT_EQ(ShowButton(p.button.get(), 2), kHrOk);
  EXPECT_EQ(ShowRectangle(p.rect.get(), 0), kHrOk);
  EXPECT_EQ(ShowPolyline(line.get(), 0), kHrOk);
  EXPECT_EQ(ShowTextBlock(p.text.get(), 0), kHrOk);
  EXPECT_EQ(ShowImage(p.icon.get(), 0), kHrOk);
  // The panel was shown again above, so each 0 is owed to the element's own helper and not to a
  // hidden panel.
  for (const UIElement* e :
       std::initializer_list<const UIElement*>{p.button.get(), p.rect.get(), line.get(), p.text.get(), p.icon.get()})
    EXPECT_EQ(IsVisible(e), 0);
  EXPECT_EQ(ShowButton(nullptr, 1), kHrFail);
  EXPECT_EQ(ShowImage(nullptr, 1), kHrFail);

  EXPECT_EQ(SetCheckBoxChecked(p.check.get(), 1), kHrOk);
  EXPECT_TRUE(p.check->GetIsChecked());
  EXPECT_EQ(SetCheckBoxChecked(p.check.get(), 2), kHrOk);  // only 1 checks
  EXPECT_FALSE(p.check->GetIsChecked());
  EXPECT_EQ(SetCheckBoxChecked(nullptr, 1), kHrFail);

  EXPECT_EQ(SetBorderOpacity(border.get(), 0.15f), kHrOk);
  // An exact comparison holds because the same float constant is on both sides.
  EXPECT_EQ(border->GetOpacity(), 0.15f);
  EXPECT_EQ(SetTextBlockOpacity(p.text.get(), 0.15f), kHrOk);
  EXPECT_EQ(p.text->GetOpacity(), 0.15f);
  EXPECT_EQ(SetBorderOpacity(nullptr, 1.0f), kHrFail);
  EXPECT_EQ(SetTextBlockOpacity(nullptr, 1.0f), kHrFail);
  Ref<SolidColorBrush> shared = SolidColorBrush::Create(Color(0xFF123456));
  // The text block keeps the given brush itself. One brush can therefore serve several texts, and
  // recolouring it later changes them all without another call.
  EXPECT_EQ(SetTextBlockForeground(p.text.get(), shared.get()), kHrOk);
  EXPECT_EQ(p.text->GetForeground(), shared.get());
  shared->SetColor(Color(0xFF654321));  // the shared brush's later change shows
  EXPECT_EQ(dynamic_cast<SolidColorBrush*>(p.text->GetForeground())->GetColor().argb, 0xFF654321u);
  EXPECT_EQ(SetTextBlockForeground(nullptr, shared.get()), kHrFail);
}

TEST(ElementHelpers, AnEmbeddedControlIsShownOnlyByItsOwnClassHelper) {
  using Show = HRESULT (*)(UserControl*, uint8_t);
  struct Case {
    const char* class_name;
    // The address of the helper also serves as the identity of the case: the inner loop compares
    // it to leave out the control's own helper.
    Show show;
  };
  const Case cases[] = {{"Status", ShowStatusControl},
                        {"BargraphDMM", ShowBargraphDmm},
                        {"BargraphDMM10Channels", ShowBargraphDmm10},
                        {"BargraphEPA", ShowBargraphEpa}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.class_name);
    Ref<UserControl> control = UserControl::Create();
    // The four controls are the same C++ type, so the class name is the one thing that tells them
    // apart for the helpers.
    control->SetClassName(c.class_name);
    EXPECT_EQ(c.show(control.get(), 0), kHrOk);
    EXPECT_EQ(IsVisible(control.get()), 0);
    // Leaves the control visible on purpose: the refused calls below ask for 0, so one that acted
    // in spite of its failure result would show as a collapsed control.
    EXPECT_EQ(c.show(control.get(), 1), kHrOk);
    EXPECT_EQ(IsVisible(control.get()), 1);
    EXPECT_EQ(c.show(nullptr, 1), kHrFail);
    for (const Case& other : cases) {
      if (other.show == c.show) continue;
      EXPECT_EQ(other.show(control.get(), 0), kHrFail) << other.class_name;
    }
    // Three foreign helpers have tried to hide the control by now and it must still be visible.
    EXPECT_EQ(IsVisible(control.get()), 1);
  }
}

// The shared routines of the setup pages and the message windows.
TEST(ElementHelpers, TheCursorMarkUnderlinesOnlyATextOfTheRow) {
  Ref<Grid> row = Grid::Create();
  // Keeps a reference to each cell so that the underline can be read directly, without going
  // through the helper under test.
  std::vector<Ref<TextBlock>> cells;
  for (int i = 0; i < 12; i++) {
    cells.push_back(TextBlock::Create());
    row->Children().Add(cells.back().get());
  }
  EXPECT_EQ(MarkChildCurrent(row.get(), 3, true), kHrOk);
  EXPECT_TRUE(cells[3]->GetUnderline());
  EXPECT_EQ(MarkChildCurrent(row.get(), 4, false), kHrOk);  // not underlined: stays so
  EXPECT_FALSE(cells[4]->GetUnderline());
  // The row has cells 0 to 11, so these four indexes lie past its end.
  for (int i = 12; i <= 15; i++) EXPECT_EQ(MarkChildCurrent(row.get(), i, true), kHrFail) << i;
  EXPECT_EQ(MarkChildCurrent(nullptr, 0, true), kHrFail);
  Panel8 p;
  EXPECT_EQ(MarkChildCurrent(p.grid.get(), 1, true), kHrFail);  // a text box is no cell
  MarkChildCurrent(row.get(), 3, false);
  // After cell 3 is unmarked no cell may be underlined, which also shows that the failed calls
  // marked none.
  for (const auto& c : cells) EXPECT_FALSE(c->GetUnderline());
}

TEST(ElementHelpers, AKeysCaptionIsItsTextContentOnly) {
  Ref<Button> key = Button::Create();
  // Starts with a text, so the missing value below shows that the call emptied it and didn't
  // merely leave it unset. A key without content succeeds with no string, which is not the same as
  // an empty string.
  std::optional<std::u16string> text = u"unchanged";
  // No content at all: no string.
  EXPECT_EQ(GetControlContentString(key.get(), &text), kHrOk);
  EXPECT_FALSE(text.has_value());
  key->SetContentText(u"X");
  EXPECT_EQ(GetControlContentString(key.get(), &text), kHrOk);
  EXPECT_EQ(text, std::optional<std::u16string>(u"X"));
  // A picture is no caption: the text is left alone.
  Ref<Image> picture = Image::Create();
  // Puts an element in place of the text content "X", so the key has content but no string to hand
  // over.
  key->SetContentElement(picture.get());
  // A fresh marker: the failing call must leave exactly this text behind.
  text = u"kept";
  EXPECT_EQ(GetControlContentString(key.get(), &text), kHrFail);
  EXPECT_EQ(text, std::optional<std::u16string>(u"kept"));
  EXPECT_EQ(GetControlContentString(key.get(), nullptr), kHrPointer);
  EXPECT_EQ(GetControlContentString(nullptr, &text), kHrFail);
}

TEST(ElementHelpers, ARadioButtonShowsOnlyOnOne) {
  Ref<RadioButton> radio = RadioButton::Create();
  EXPECT_EQ(ShowRadioButton(radio.get(), 2), kHrOk);
  // Visible is checked only after this, so the step to 1 is a real change, and the following 0
  // hides the button again.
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
  // Sets the limit that the calls below run into: 128 is stored unchanged, while 300 is held at
  // 255 and the call still succeeds.
  slider->SetMaximum(255);
  p.grid->Children().Add(slider.get());  // child 8
  EXPECT_EQ(SetSliderValue(p.grid.get(), 8, 128.0f), kHrOk);
  EXPECT_EQ(slider->GetValue(), 128.0);
  EXPECT_EQ(SetSliderValue(p.grid.get(), 8, 300.0f), kHrOk);  // the slider's own maximum applies
  EXPECT_EQ(slider->GetValue(), 255.0);
  EXPECT_EQ(SetSliderValue(p.grid.get(), 7, 40.0f), kHrOk);  // a progress bar
  EXPECT_EQ(p.bar->GetValue(), 40.0);
  // A known text, so that the check after the refused call can show the block was not touched.
  p.text->SetText(u"t");
  EXPECT_EQ(SetSliderValue(p.grid.get(), 0, 1.0f), kHrFail);  // a text block
  EXPECT_EQ(Utf8(p.text->GetText()), "t");
  EXPECT_EQ(SetSliderValue(p.grid.get(), 9, 1.0f), kHrFail);
  EXPECT_EQ(SetSliderValue(nullptr, 0, 1.0f), kHrFail);
}

}  // namespace
