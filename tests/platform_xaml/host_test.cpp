// The visual host headless: input through hit testing, the processing loop
// on the virtual clock, and colour probes of rendered frames.
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/hw/gpio.h"
#include "platform/hw/touch_input.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image.h"
#include "platform/xaml/line.h"
#include "platform/xaml/list_box.h"
#include "platform/xaml/path.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/repeat_button.h"
#include "platform/xaml/slider.h"
#include "platform/xaml/stack_panel.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_box.h"
#include "platform/xaml/transform.h"
#include "support/ui_driver.h"
#include "xaml_fixture.h"

namespace {

using namespace plat::xaml;
using qar_test::UiDriver;

Ref<Rectangle> FilledRect(Color c, float w, float h) {
  Ref<Rectangle> r = Rectangle::Create();
  r->SetFill(SolidColorBrush::Create(c).get());
  r->SetWidth(w);
  r->SetHeight(h);
  return r;
}

// A handler that counts its calls into *count.
template <class Args>
Ref<Delegate<Args>> Counter(int* count) {
  return MakeDelegate<Args>([count](Object*, Args*) {
    ++*count;
    return kOk;
  });
}

// A page: a button at the top left and a text under it.
struct Page {
  Ref<Grid> root = Grid::Create();
  Ref<Button> button = Button::Create();
  Ref<TextBlock> text = TextBlock::Create();
  int clicks = 0;
  Page() {
    root->SetBackground(SolidColorBrush::Create(Color(0xFFFFFFFF)).get());
    button->SetWidth(120);
    button->SetHeight(60);
    button->SetHorizontalAlignment(HorizontalAlignment::Left);
    button->SetVerticalAlignment(VerticalAlignment::Top);
    button->SetContentText(u"OK");
    button->SetName("btnOk");
    text->SetMargin(Thickness(0, 100, 0, 0));
    text->SetText(u"before");
    root->Children().Add(button.get());
    root->Children().Add(text.get());
    button->Click.Add(MakeDelegate<RoutedEventArgs>([this](Object* sender, RoutedEventArgs* args) {
                        if (!sender || !args) return kInvalidArg;
                        clicks++;
                        text->SetText(u"after");
                        return kOk;
                      }).get());
  }
};

TEST(Host, ATapOnAButtonChangesAText) {
  UiDriver ui;
  Page page;
  ASSERT_TRUE(ui.Boot(page.root.get()));
  EXPECT_EQ(UiDriver::Text(page.text.get()), u"before");
  EXPECT_TRUE(ui.Tap(page.button.get()));
  EXPECT_EQ(page.clicks, 1);
  EXPECT_EQ(UiDriver::Text(page.text.get()), u"after");
  // A press that leaves the button before the release does not click.
  ui.Press(ui.Centre(page.button.get()));
  EXPECT_TRUE(page.button->IsPressed());
  ui.Move(Point{500, 400});
  EXPECT_FALSE(page.button->IsPressed());
  ui.Release(Point{500, 400});
  EXPECT_EQ(page.clicks, 1);
}

TEST(Host, ADimmingRectangleAtOpacityZeroStillBlocksTheTapsBelow) {
  UiDriver ui;
  Page page;
  Ref<Rectangle> dim = FilledRect(Color(0xFF000000), 1024, 600);
  dim->SetOpacity(0);
  page.root->Children().Add(dim.get());
  ASSERT_TRUE(ui.Boot(page.root.get()));
  const Point p = ui.Centre(page.button.get());
  EXPECT_EQ(ui.Host()->HitTest(p), dim.get());
  ui.Press(p);
  ui.Release(p);
  EXPECT_EQ(page.clicks, 0);
  // Invisible to the eye: the page still shows through.
  EXPECT_EQ(ui.Pixel(600, 300) & 0xFFFFFF, 0xFFFFFFu);
  // Collapsed, or not hit-testable, it lets the taps through.
  dim->SetIsHitTestVisible(false);
  EXPECT_TRUE(ui.Tap(page.button.get()));
  EXPECT_EQ(page.clicks, 1);
}

TEST(Host, DisabledControlsSwallowInput) {
  UiDriver ui;
  Page page;
  int grid_presses = 0;
  page.root->MouseLeftButtonDown.Add(Counter<MouseButtonEventArgs>(&grid_presses).get());
  ASSERT_TRUE(ui.Boot(page.root.get()));
  page.button->SetIsEnabled(false);
  EXPECT_TRUE(ui.Tap(page.button.get()));
  EXPECT_EQ(page.clicks, 0);
  EXPECT_EQ(grid_presses, 0);
  // An enabled button handles its press: the grid below does not see it,
  // but the button's own press handlers run (keys that act on press).
  int own = 0;
  page.button->MouseLeftButtonDown.Add(Counter<MouseButtonEventArgs>(&own).get());
  page.button->SetIsEnabled(true);
  EXPECT_TRUE(ui.Tap(page.button.get()));
  EXPECT_EQ(own, 1);
  EXPECT_EQ(page.clicks, 1);
  EXPECT_EQ(grid_presses, 0);
  // The grid has a background: a press beside the button reaches it.
  ui.Press(Point{600, 300});
  ui.Release(Point{600, 300});
  EXPECT_EQ(grid_presses, 1);
}

TEST(Host, ARepeatButtonHeldForOneSecondClicksOnPressThenEveryInterval) {
  UiDriver ui;
  Ref<Grid> root = Grid::Create();
  Ref<RepeatButton> rb = RepeatButton::Create();
  rb->SetWidth(80);
  rb->SetHeight(80);
  rb->SetDelay(500);
  rb->SetInterval(33);
  root->Children().Add(rb.get());
  int clicks = 0;
  rb->Click.Add(Counter<RoutedEventArgs>(&clicks).get());
  ASSERT_TRUE(ui.Boot(root.get()));
  ASSERT_TRUE(ui.PressOn(rb.get()));
  EXPECT_EQ(clicks, 1);
  ui.Advance(1000);
  // The press, then at 500, 533, ... 995 ms: 1 + 16.
  EXPECT_EQ(clicks, 17);
  ui.Release(ui.Centre(rb.get()));
  ui.Advance(1000);
  EXPECT_EQ(clicks, 17);
}

TEST(Host, AMessagePostedFromAnotherThreadIsHandledOnTheUiThread) {
  UiDriver ui;
  Page page;
  std::thread::id handled_on;
  uintptr_t code = 0;
  ASSERT_TRUE(ui.Boot(page.root.get(), [&](plat::WindowHandle, uint32_t msg, uintptr_t wp, intptr_t, intptr_t*) {
    if (msg != plat::WM_USER) return false;
    handled_on = std::this_thread::get_id();
    code = wp;
    page.text->SetText(u"message");
    return true;
  }));
  std::thread poster([&] { EXPECT_TRUE(plat::PostMessage(ui.Window(), plat::WM_USER, 19, 0)); });
  poster.join();
  ui.Advance(10);
  EXPECT_EQ(handled_on, std::this_thread::get_id());
  EXPECT_EQ(code, 19u);
  EXPECT_EQ(UiDriver::Text(page.text.get()), u"message");
}

TEST(Host, TheHookSeesTheMouseMessagesAndMayTakeThem) {
  UiDriver ui;
  Page page;
  int seen = 0;
  bool swallow = false;
  ASSERT_TRUE(ui.Boot(page.root.get(), [&](plat::WindowHandle, uint32_t msg, uintptr_t, intptr_t, intptr_t*) {
    if (msg == plat::WM_LBUTTONDOWN) seen++;
    return swallow;
  }));
  EXPECT_TRUE(ui.Tap(page.button.get()));
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(page.clicks, 1);
  swallow = true;
  EXPECT_TRUE(ui.Tap(page.button.get()));
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(page.clicks, 1);
}

TEST(Host, CaptureKeepsTheDragOnItsElement) {
  UiDriver ui;
  Ref<Grid> root = Grid::Create();
  Ref<Rectangle> chart = FilledRect(Color(0xFF101010), 400, 300);
  root->Children().Add(chart.get());
  std::vector<std::string> log;
  chart->MouseLeftButtonDown.Add(MakeDelegate<MouseButtonEventArgs>([&](Object* s, MouseButtonEventArgs* a) {
                                   static_cast<UIElement*>(s)->CaptureMouse();
                                   log.push_back("down " + std::to_string(int(a->GetPosition(chart.get()).x)));
                                   return kOk;
                                 }).get());
  chart->MouseMove.Add(MakeDelegate<MouseEventArgs>([&](Object*, MouseEventArgs* a) {
                         log.push_back("move " + std::to_string(int(a->GetPosition(chart.get()).x)));
                         return kOk;
                       }).get());
  chart->MouseLeftButtonUp.Add(MakeDelegate<MouseButtonEventArgs>([&](Object*, MouseButtonEventArgs*) {
                                 log.push_back("up");
                                 return kOk;
                               }).get());
  ASSERT_TRUE(ui.Boot(root.get()));
  const Point c = ui.Centre(chart.get());
  ui.Drag(c, Point{c.x + 400, c.y}, 2);  // ends far outside the rectangle
  EXPECT_EQ(log, (std::vector<std::string>{"down 200", "move 400", "move 600", "up"}));
  EXPECT_FALSE(chart->HasMouseCapture());
}

TEST(Host, SliderDragTrackPressRadioGroupsAndTextBoxFocus) {
  UiDriver ui;
  Ref<StackPanel> root = StackPanel::Create();
  Ref<Slider> s = Slider::Create();
  s->SetWidth(520);
  s->SetHeight(40);
  s->SetHorizontalAlignment(HorizontalAlignment::Left);
  s->SetMaximum(1000);
  s->SetLargeChange(100);
  Ref<RadioButton> r1 = RadioButton::Create(), r2 = RadioButton::Create();
  r1->SetContentText(u"one");
  r2->SetContentText(u"two");
  r1->SetIsChecked(true);
  Ref<TextBox> tb = TextBox::Create();
  tb->SetText(u"12345");
  tb->SetFontSize(20);
  tb->SetHeight(40);
  for (UIElement* e : std::initializer_list<UIElement*>{s.get(), r1.get(), r2.get(), tb.get()}) root->Children().Add(e);
  ASSERT_TRUE(ui.Boot(root.get()));
  // The thumb (24 wide at value 0) dragged by 248 pixels: half the range.
  const Rect th = s->ThumbRect();
  const Point grab{th.x + th.width / 2, 20};
  ui.Drag(grab, Point{grab.x + 248, 20});
  EXPECT_NEAR(s->GetValue(), 500, 1);
  // A press on the track right of the thumb: one large step.
  ui.Press(Point{510, 20});
  EXPECT_NEAR(s->GetValue(), 600, 1);
  ui.Release(Point{510, 20});
  // Radio buttons without a group name: the siblings are the group.
  EXPECT_TRUE(ui.Tap(r2.get()));
  EXPECT_TRUE(r2->GetIsChecked());
  EXPECT_FALSE(r1->GetIsChecked());
  EXPECT_TRUE(ui.Tap(r2.get()));  // a click never unchecks
  EXPECT_TRUE(r2->GetIsChecked());
  // A tap on the text box focuses it and puts the caret where it was.
  EXPECT_FALSE(tb->HasFocus());
  ui.Press(Point{3, ui.Centre(tb.get()).y});
  EXPECT_TRUE(tb->HasFocus());
  EXPECT_EQ(tb->GetSelectionStart(), 0u);
  tb->TypeText(u"9");
  EXPECT_EQ(tb->GetText(), u"912345");
  EXPECT_EQ(tb->GetSelectionStart(), 1u);
}

// ---- rendering ----

uint32_t Rgb(uint32_t argb) { return argb & 0xFFFFFF; }

TEST(Render, ColourProbesOfAFilledRectangleADimmedAreaAndABitmap) {
  UiDriver ui;
  Ref<Grid> root = Grid::Create();
  root->SetBackground(SolidColorBrush::Create(Color(0xFFFFFFFF)).get());
  Ref<Rectangle> red = FilledRect(Color(0xFFFF0000), 100, 50);
  red->SetHorizontalAlignment(HorizontalAlignment::Left);
  red->SetVerticalAlignment(VerticalAlignment::Top);
  red->SetMargin(Thickness(10, 10, 0, 0));
  // A half-dimmed area over the right half of the white page.
  Ref<Rectangle> dim = FilledRect(Color(0xFF000000), 512, 600);
  dim->SetHorizontalAlignment(HorizontalAlignment::Right);
  dim->SetOpacity(0.5f);
  // A writeable bitmap filled with one colour.
  Ref<WriteableBitmap> wb = WriteableBitmap::Create(64, 32);
  uint32_t* px = wb->Lock();
  for (int i = 0; i < 64 * 32; i++) px[i] = 0xFF00A040;
  wb->Unlock();
  wb->Invalidate();
  Ref<Image> img = Image::Create();
  img->SetSource(wb.get());
  img->SetStretch(Stretch::None);
  img->SetHorizontalAlignment(HorizontalAlignment::Left);
  img->SetVerticalAlignment(VerticalAlignment::Top);
  img->SetMargin(Thickness(10, 200, 0, 0));
  for (UIElement* e : std::initializer_list<UIElement*>{red.get(), dim.get(), img.get()}) root->Children().Add(e);
  ASSERT_TRUE(ui.Boot(root.get()));
  EXPECT_EQ(Rgb(ui.Pixel(50, 30)), 0xFF0000u);
  EXPECT_EQ(Rgb(ui.Pixel(300, 300)), 0xFFFFFFu);
  const uint32_t grey = ui.Pixel(800, 300);
  EXPECT_NEAR(int((grey >> 16) & 0xFF), 128, 1);
  EXPECT_EQ((grey >> 16) & 0xFF, grey & 0xFF);
  EXPECT_EQ(Rgb(ui.Pixel(40, 215)), 0x00A040u);
  EXPECT_EQ(Rgb(ui.Pixel(80, 215)), 0xFFFFFFu);  // beside the bitmap
  // A new bitmap content shows at the next frame.
  px = wb->Lock();
  for (int i = 0; i < 64 * 32; i++) px[i] = 0xFF0000FF;
  wb->Unlock();
  wb->Invalidate();
  EXPECT_EQ(Rgb(ui.Pixel(40, 215)), 0x0000FFu);
  // A shared brush recoloured from another thread recolours the element.
  auto* brush = static_cast<SolidColorBrush*>(red->GetFill());
  std::thread([brush] { brush->SetColor(Color(0xFF00FF00)); }).join();
  EXPECT_EQ(Rgb(ui.Pixel(50, 30)), 0x00FF00u);
  EXPECT_TRUE(ui.SavePng(std::string(QAR_BINARY_DIR) + "/render_probe.png"));
}

TEST(Render, DashesRotationAndTextDrawDeterministically) {
  UiDriver ui;
  Ref<Grid> root = Grid::Create();
  root->SetBackground(SolidColorBrush::Create(Color(0xFF000000)).get());
  Ref<Line> dashed = Line::Create();
  dashed->SetX1(0);
  dashed->SetY1(1);
  dashed->SetX2(200);
  dashed->SetY2(1);
  dashed->SetStroke(SolidColorBrush::Create(Color(0xFFFFFFFF)).get());
  dashed->SetStrokeThickness(2);
  Ref<DoubleCollection> d = DoubleCollection::Create();
  d->Assign({5, 5});
  dashed->SetStrokeDashArray(d.get());
  dashed->SetHorizontalAlignment(HorizontalAlignment::Left);
  dashed->SetVerticalAlignment(VerticalAlignment::Top);
  dashed->SetMargin(Thickness(0, 100, 0, 0));
  Ref<TextBlock> t = TextBlock::Create();
  t->SetText(u"Tahoma");
  t->SetFontFamily("Tahoma");
  t->SetFontSize(30);
  t->SetForeground(SolidColorBrush::Create(Color(0xFFFFFF00)).get());
  t->SetHorizontalAlignment(HorizontalAlignment::Left);
  t->SetVerticalAlignment(VerticalAlignment::Top);
  t->SetMargin(Thickness(300, 300, 0, 0));
  t->SetRenderTransform(RotateTransform::Create(90).get());
  root->Children().Add(dashed.get());
  root->Children().Add(t.get());
  ASSERT_TRUE(ui.Boot(root.get()));
  // Dash 5 x thickness 2 = 10 on, 10 off.
  EXPECT_EQ(Rgb(ui.Pixel(5, 100)), 0xFFFFFFu);
  EXPECT_EQ(Rgb(ui.Pixel(15, 100)), 0x000000u);
  EXPECT_EQ(Rgb(ui.Pixel(25, 100)), 0xFFFFFFu);
  // Rotated a quarter turn about its top-left corner: the text runs down,
  // left of x = 300.
  int yellow_left = 0, yellow_right = 0;
  for (int y = 300; y < 420; y++)
    for (int x = 250; x < 350; x++) {
      const uint32_t p = Rgb(ui.Pixel(x, y));
      if ((p >> 16) > 0x80 && ((p >> 8) & 0xFF) > 0x80 && (p & 0xFF) < 0x40) (x < 300 ? yellow_left : yellow_right)++;
    }
  EXPECT_GT(yellow_left, 100);
  EXPECT_EQ(yellow_right, 0);
  // Hit testing follows the rotation.
  EXPECT_EQ(ui.Host()->HitTest(Point{285, 330}), t.get());
  EXPECT_NE(ui.Host()->HitTest(Point{330, 310}), t.get());
}

class RenderLayout : public qar_test::XamlFixture {};

TEST_F(RenderLayout, ALoadedLayoutShowsItsBackgroundAndItsEmbeddedControls) {
  UiDriver ui;
  Ref<UserControl> page = ui.Boot("TestPanel");
  ASSERT_TRUE(page);
  // Page background #FF202830; the first badge's #FF3C9FFF in row 0.
  EXPECT_EQ(Rgb(ui.Pixel(600, 300)), 0x202830u);
  EXPECT_EQ(Rgb(ui.Pixel(190, 50)), 0x3C9FFFu);
  auto list = ui.Find<ListBox>(page.get(), "lstTest");
  ASSERT_TRUE(list);
  ui.Tap(list->ItemAt(1));
  EXPECT_EQ(list->GetSelectedIndex(), 1);
  auto b0 = ui.Find<Button>(page.get(), "btngrdButtons_0");
  EXPECT_EQ(UiDriver::TextUtf8(b0.get()), "Zero");
  EXPECT_TRUE(UiDriver::Visible(b0.get()));
}

}  // namespace

namespace {

using namespace plat::xaml;
using qar_test::UiDriver;

uint32_t Rgb2(uint32_t argb) { return argb & 0xFFFFFF; }

TEST(Render, ClipOpacityDownTheTreeAlignmentAndPaths) {
  UiDriver ui;
  Ref<Grid> root = Grid::Create();
  root->SetBackground(SolidColorBrush::Create(Color(0xFFFFFFFF)).get());
  root->ColumnDefinitions().Add(ColumnDefinition::Create(GridLength::Pixels(100)).get());
  root->ColumnDefinitions().Add(ColumnDefinition::Create(GridLength::Star()).get());
  // A rectangle wider than its 100-pixel column is cut at the column.
  Ref<Rectangle> wide = Rectangle::Create();
  wide->SetFill(SolidColorBrush::Create(Color(0xFF0000FF)).get());
  wide->SetWidth(300);
  wide->SetHeight(50);
  wide->SetVerticalAlignment(VerticalAlignment::Top);
  wide->SetHorizontalAlignment(HorizontalAlignment::Left);
  root->Children().Add(wide.get());
  // Opacity multiplies down the tree: 0.5 of 0.5 of black over white.
  Ref<Grid> outer = Grid::Create();
  outer->SetGridColumn(1);
  outer->SetOpacity(0.5f);
  Ref<Rectangle> inner = Rectangle::Create();
  inner->SetFill(SolidColorBrush::Create(Color(0xFF000000)).get());
  inner->SetOpacity(0.5f);
  inner->SetHeight(100);
  inner->SetVerticalAlignment(VerticalAlignment::Bottom);
  outer->Children().Add(inner.get());
  root->Children().Add(outer.get());
  // A filled triangle by path markup.
  std::string err;
  PathGeometry g;
  ASSERT_TRUE(ParsePathData("M 0,0 L 100,0 L 0,100 Z", &g, &err)) << err;
  Ref<Path> tri = Path::Create();
  tri->SetData(g);
  tri->SetFill(SolidColorBrush::Create(Color(0xFF00FF00)).get());
  tri->SetGridColumn(1);
  tri->SetHorizontalAlignment(HorizontalAlignment::Left);
  tri->SetVerticalAlignment(VerticalAlignment::Top);
  tri->SetMargin(Thickness(200, 200, 0, 0));
  root->Children().Add(tri.get());
  ASSERT_TRUE(ui.Boot(root.get()));
  EXPECT_EQ(Rgb2(ui.Pixel(50, 25)), 0x0000FFu);
  EXPECT_EQ(Rgb2(ui.Pixel(150, 25)), 0xFFFFFFu);  // beyond the column: clipped
  const uint32_t shade = ui.Pixel(600, 550);
  EXPECT_NEAR(int(shade & 0xFF), 191, 2);  // 75 % white
  EXPECT_FLOAT_EQ(UiDriver::Opacity(inner.get()), 0.25f);
  EXPECT_EQ(Rgb2(ui.Pixel(310, 210)), 0x00FF00u);  // inside the triangle
  EXPECT_EQ(Rgb2(ui.Pixel(390, 290)), 0xFFFFFFu);  // outside its hypotenuse
  EXPECT_EQ(ui.Host()->HitTest(Point{310, 210}), tri.get());
  EXPECT_NE(ui.Host()->HitTest(Point{390, 290}), tri.get());
  // Bad markup is refused with a reason.
  EXPECT_FALSE(ParsePathData("L 1,1", &g, &err));
  EXPECT_FALSE(ParsePathData("M 0,0 A 1,1 0 0 1 5,5", &g, &err));
  EXPECT_NE(err.find("unsupported path command 'A'"), std::string::npos);
}

TEST(Render, ListBoxScrollsByDragAndSelectsByTap) {
  UiDriver ui;
  Ref<Grid> root = Grid::Create();
  Ref<ListBox> list = ListBox::Create();
  list->SetWidth(200);
  list->SetHeight(100);
  list->SetFontSize(20);
  for (int i = 0; i < 20; i++) list->AddText(u"item " + std::u16string(1, char16_t(u'a' + i)));
  root->Children().Add(list.get());
  int changes = 0;
  list->SelectionChanged.Add(Counter<RoutedEventArgs>(&changes).get());
  ASSERT_TRUE(ui.Boot(root.get()));
  const Point c = ui.Centre(list.get());
  ui.Drag(c, Point{c.x, c.y - 60});
  EXPECT_NEAR(list->GetVerticalOffset(), 60, 1);
  EXPECT_EQ(changes, 0);  // a drag selects nothing
  // The list clips its items: an item scrolled above it is not hit there.
  EXPECT_NE(ui.Host()->HitTest(Point{c.x, 240}), list->ItemAt(0));
  ASSERT_TRUE(ui.Tap(list->ItemAt(5)));
  EXPECT_EQ(list->GetSelectedIndex(), 5);
  EXPECT_EQ(changes, 1);
  list->ClearItems();
  EXPECT_EQ(list->GetSelectedIndex(), -1);
  EXPECT_EQ(changes, 2);
}

// Items of a source: 10,000 bars 25 high, red for even indexes and blue
// for odd ones, in a list 100 high.
TEST(Render, AListOfASourceMakesTheItemsItShowsInTheirPlaces) {
  UiDriver ui;
  Ref<Grid> root = Grid::Create();
  Ref<ListBox> list = ListBox::Create();
  list->SetWidth(200);
  list->SetHeight(100);
  list->SetVerticalAlignment(VerticalAlignment::Top);
  list->SetHorizontalAlignment(HorizontalAlignment::Left);
  root->Children().Add(list.get());
  constexpr size_t kItems = 10000;
  std::vector<int> makes(kItems, 0);
  list->SetItemSource(kItems, [&makes](size_t i) -> Ref<UIElement> {
    makes[i]++;
    return FilledRect(Color(i % 2 == 0 ? 0xFFFF0000 : 0xFF0000FF), 190, 21);
  });
  ASSERT_TRUE(ui.Boot(root.get()));
  EXPECT_EQ(list->ItemCount(), kItems);
  // The item's padding makes it 25 high: the four items shown are made, no other.
  auto made = [&] {
    std::vector<size_t> out;
    for (size_t i = 0; i < kItems; i++)
      if (list->MadeItemAt(i)) out.push_back(i);
    return out;
  };
  EXPECT_EQ(made(), (std::vector<size_t>{0, 1, 2, 3}));
  EXPECT_EQ(Rgb2(ui.Pixel(100, 12)), 0xFF0000u);
  EXPECT_EQ(Rgb2(ui.Pixel(100, 37)), 0x0000FFu);
  // A drag of 60 shows items 2 to 6; a tap selects the one under it.
  const Point c = ui.Centre(list.get());
  ui.Drag(c, Point{c.x, c.y - 60});
  EXPECT_NEAR(list->GetVerticalOffset(), 60, 1);
  EXPECT_EQ(made(), (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6}));
  ASSERT_TRUE(ui.Tap(list->ItemAt(5)));
  EXPECT_EQ(list->GetSelectedIndex(), 5);
  EXPECT_TRUE(list->MadeItemAt(5)->IsSelected());
  // The last item brought into view is drawn in its place, at the bottom.
  list->ScrollIntoView(kItems - 1);
  EXPECT_NEAR(list->GetVerticalOffset(), float(kItems) * 25 - 100, 1);
  EXPECT_EQ(Rgb2(ui.Pixel(100, 88)), 0x0000FFu);  // 9,999
  EXPECT_EQ(Rgb2(ui.Pixel(100, 62)), 0xFF0000u);  // 9,998
  EXPECT_NE(list->MadeItemAt(kItems - 1), nullptr);
  EXPECT_EQ(list->MadeItemAt(kItems / 2), nullptr);
  // A selection made before its item was: the item comes selected. Asking
  // for an item makes it once.
  list->SetSelectedIndex(7000);
  EXPECT_EQ(list->MadeItemAt(7000), nullptr);
  ASSERT_NE(list->ItemAt(7000), nullptr);
  EXPECT_TRUE(list->ItemAt(7000)->IsSelected());
  EXPECT_FALSE(list->MadeItemAt(5)->IsSelected());
  for (size_t i = 0; i < kItems; i++) EXPECT_LE(makes[i], 1) << i;
  // Items are not added to a source; cleared, the list takes them again.
  EXPECT_EQ(list->AddText(u"x"), kInvalidArg);
  list->ClearItems();
  EXPECT_EQ(list->ItemCount(), 0u);
  EXPECT_EQ(list->AddText(u"x"), kOk);
  EXPECT_EQ(list->ItemCount(), 1u);
}

}  // namespace

namespace {

TEST(Host, TheProcessingLoopEndsOnCloseAndHeadlessDrawsOnlyOnDemand) {
  using namespace plat::xaml;
  qar_test::UiDriver ui;
  Ref<Grid> root = Grid::Create();
  Ref<TextBlock> t = TextBlock::Create();
  root->Children().Add(t.get());
  std::vector<uint32_t> seen;
  ASSERT_TRUE(ui.Boot(root.get(), [&](plat::WindowHandle, uint32_t msg, uintptr_t, intptr_t, intptr_t*) {
    seen.push_back(msg);
    if (msg == plat::WM_USER) t->SetText(u"from the loop");
    return msg == plat::WM_USER;  // WM_CLOSE is left to the host: it ends the loop
  }));
  const uint64_t frames = ui.Host()->FramesDrawn();
  EXPECT_TRUE(plat::PostMessage(ui.Window(), plat::WM_USER, 5, 0));
  EXPECT_TRUE(plat::PostMessage(ui.Window(), plat::WM_CLOSE, 0, 0));
  EXPECT_EQ(ui.Host()->Run(), 0);
  EXPECT_EQ(seen, (std::vector<uint32_t>{plat::WM_USER, plat::WM_CLOSE}));
  EXPECT_EQ(ui.Host()->FramesDrawn(), frames);
  EXPECT_GT(t->GetActualWidth(), 0);  // laid out all the same
  ui.Pixel(0, 0);
  EXPECT_EQ(ui.Host()->FramesDrawn(), frames + 1);
}

}  // namespace

namespace {

TEST(Host, TheScreensPointerBecomesTheTouchThreadsMouseMessagesOrGoesToASink) {
  using namespace plat::xaml;
  qar_test::UiDriver ui;
  Page page;
  struct Msg {
    uint32_t msg;
    uintptr_t wp;
    int x, y;
    bool operator==(const Msg& o) const { return msg == o.msg && wp == o.wp && x == o.x && y == o.y; }
  };
  std::vector<Msg> seen;
  ASSERT_TRUE(ui.Boot(page.root.get(), [&](plat::WindowHandle, uint32_t msg, uintptr_t wp, intptr_t lp, intptr_t*) {
    if (msg >= plat::WM_MOUSEMOVE && msg <= plat::WM_LBUTTONUP)
      seen.push_back({msg, wp, plat::MouseX(lp), plat::MouseY(lp)});
    return false;
  }));
  // With a touch controller fitted (the default instrument has one) the
  // pointer goes to it; the system's touch thread reads it from there.
  ASSERT_GE(plat::hw::TouchVariant(), 0);
  ui.Host()->FeedPointer(20, 30, true);
  EXPECT_TRUE(plat::hw::TouchPressed());
  ui.Host()->FeedPointer(20, 30, false);
  EXPECT_FALSE(plat::hw::TouchPressed());
  ui.RunUntilIdle();
  EXPECT_TRUE(seen.empty());
  // Without one (or routed directly) it is posted as the touch thread
  // would post it: down (0), moves (left button held), up (0).
  ui.Host()->SetPointerRoute(PointerRoute::Direct);
  ui.Host()->FeedPointer(20, 30, true);
  ui.Host()->FeedPointer(25, 31, true);
  ui.Host()->FeedPointer(26, 32, false);
  ui.RunUntilIdle();
  EXPECT_EQ(seen, (std::vector<Msg>{{plat::WM_LBUTTONDOWN, 0, 20, 30},
                                    {plat::WM_MOUSEMOVE, plat::MK_LBUTTON, 25, 31},
                                    {plat::WM_LBUTTONUP, 0, 26, 32}}));
  EXPECT_EQ(page.clicks, 1);
  // A sink (the simulated touch controller) takes it instead.
  std::vector<std::tuple<int, int, bool>> fed;
  ui.Host()->SetPointerSink([&](int x, int y, bool p) { fed.emplace_back(x, y, p); });
  ui.Host()->FeedPointer(1, 2, true);
  ui.RunUntilIdle();
  EXPECT_EQ(fed.size(), 1u);
  EXPECT_EQ(seen.size(), 3u);
  // The power key holds the power button (pin 30 low while held).
  ui.Host()->FeedPowerKey(true);
  EXPECT_EQ(plat::hw::GetPinLevel(30), 0);
  ui.Host()->FeedPowerKey(false);
  EXPECT_EQ(plat::hw::GetPinLevel(30), 1);
}

}  // namespace
