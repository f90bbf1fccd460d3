// The frame drawn in parts: a change redraws the area of what changed (and
// nothing when nothing changed), and the frame it leaves is the frame drawn
// whole.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "platform/xaml/border.h"
#include "platform/xaml/button.h"
#include "platform/xaml/canvas.h"
#include "platform/xaml/ellipse.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image.h"
#include "platform/xaml/line.h"
#include "platform/xaml/list_box.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/stack_panel.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/transform.h"
#include "support/ui_driver.h"

namespace {

using namespace plat::xaml;
using qar_test::UiDriver;

// A page of the kinds the instrument's pages are made of: a panel of
// cells with texts, a button, a centred text wider than its box, a line on a
// canvas, a rotated badge, a list, a bitmap, and round icons with a caption
// whose box crosses them.
struct Page {
  // The constructor puts these parts under root in one cell, placed by margin and alignment alone.
  // The references stay here so that a test can change a part after the page is booted.
  Ref<Grid> root = Grid::Create();
  Ref<StackPanel> cells = StackPanel::Create();
  // values[i] is the text in the cell at index i of cells, as long as no cell has been removed.
  std::vector<Ref<TextBlock>> values;
  Ref<Button> button = Button::Create();
  Ref<TextBlock> wide = TextBlock::Create();
  Ref<Canvas> canvas = Canvas::Create();
  Ref<Line> line = Line::Create();
  Ref<Border> badge = Border::Create();
  Ref<TextBlock> badge_text = TextBlock::Create();
  Ref<ListBox> list = ListBox::Create();
  // Fill and the bitmap cases count on this size: 200 is the length of a row and 100 the number of
  // rows.
  Ref<WriteableBitmap> bitmap = WriteableBitmap::Create(200, 100);
  Ref<Image> image = Image::Create();
  std::vector<Ref<TextBlock>> icon_captions;

  Page() {
    root->SetBackground(SolidColorBrush::Create(Color(0xFF202830)).get());
    Ref<Brush> white = SolidColorBrush::Create(Color(0xFFFFFFFF));
    cells->SetHorizontalAlignment(HorizontalAlignment::Left);
    cells->SetWidth(220);
    for (int i = 0; i < 8; i++) {
      Ref<Grid> cell = Grid::Create();
      cell->SetHeight(40);
      cell->SetMargin(Thickness(2));
      cell->SetBackground(SolidColorBrush::Create(Color(0xFF304050)).get());
      Ref<TextBlock> t = TextBlock::Create();
      // The digit is a single character, so i must stay below 10: cell 3 reads "12.343 V".
      t->SetText(u"12.34" + std::u16string(1, char16_t(u'0' + i)) + u" V");
      t->SetFontSize(18);
      t->SetForeground(white.get());
      t->SetMargin(Thickness(8, 6, 0, 0));
      cell->Children().Add(t.get());
      cells->Children().Add(cell.get());
      values.push_back(t);
    }
    root->Children().Add(cells.get());

    button->SetWidth(140);
    button->SetHeight(50);
    button->SetHorizontalAlignment(HorizontalAlignment::Right);
    button->SetVerticalAlignment(VerticalAlignment::Top);
    button->SetContentText(u"Start");
    button->SetBackground(SolidColorBrush::Create(Color(0xFF3C9FFF)).get());
    root->Children().Add(button.get());

    wide->SetWidth(60);
    wide->SetHeight(24);
    wide->SetTextAlignment(TextAlignment::Center);
    wide->SetText(u"a centred text much wider than its box");
    wide->SetForeground(white.get());
    wide->SetFontSize(16);
    wide->SetMargin(Thickness(0, 0, 0, 40));
    wide->SetVerticalAlignment(VerticalAlignment::Bottom);
    root->Children().Add(wide.get());

    // With the canvas margin the line runs from (270, 30) to (560, 140) on the page. Its bounds
    // are 290 x 110 = 31,900 pixels before the stroke's width, which is why its case allows
    // 60,000.
    line->SetX1(10);
    line->SetY1(10);
    line->SetX2(300);
    line->SetY2(120);
    line->SetStroke(SolidColorBrush::Create(Color(0xFFFFC000)).get());
    line->SetStrokeThickness(5);
    canvas->SetMargin(Thickness(260, 20, 0, 0));
    canvas->Children().Add(line.get());
    root->Children().Add(canvas.get());

    badge->SetWidth(120);
    badge->SetHeight(40);
    badge->SetBackground(SolidColorBrush::Create(Color(0xFFC03030)).get());
    badge->SetRenderTransform(RotateTransform::Create(20).get());
    // The origin is a fraction of the badge's size, so it turns about its middle, (360, 320) on
    // the page. Turned by 20 degrees, the 120 x 40 box needs about 126 x 79 pixels, more than its
    // layout box.
    badge->SetRenderTransformOrigin(Point{0.5f, 0.5f});
    badge->SetMargin(Thickness(300, 300, 0, 0));
    badge->SetHorizontalAlignment(HorizontalAlignment::Left);
    badge->SetVerticalAlignment(VerticalAlignment::Top);
    badge_text->SetText(u"ALARM");
    badge_text->SetForeground(white.get());
    badge->SetChild(badge_text.get());
    root->Children().Add(badge.get());

    list->SetWidth(200);
    list->SetHeight(150);
    list->SetHorizontalAlignment(HorizontalAlignment::Right);
    list->SetVerticalAlignment(VerticalAlignment::Bottom);
    // i % 10 keeps the number to one character, so names repeat: items 3 and 13 are both
    // "File_Record_0003".
    for (int i = 0; i < 20; i++) list->AddText(u"File_Record_000" + std::u16string(1, char16_t(u'0' + i % 10)));
    root->Children().Add(list.get());

    Fill(0xFF00A040);
    image->SetSource(bitmap.get());
    image->SetStretch(Stretch::None);
    image->SetHorizontalAlignment(HorizontalAlignment::Center);
    image->SetVerticalAlignment(VerticalAlignment::Center);
    root->Children().Add(image.get());

    // The icons' edges are antialiased: a redrawn caption must leave them as
    // the whole frame draws them, whichever column its box starts at.
    for (int i = 0; i < 6; i++) {
      Ref<Ellipse> icon = Ellipse::Create();
      icon->SetWidth(23.3f);
      icon->SetHeight(31.7f);
      icon->SetFill(SolidColorBrush::Create(Color(0xFF9DA2A8)).get());
      icon->SetStroke(SolidColorBrush::Create(Color(0xFF404850)).get());
      icon->SetStrokeThickness(1.5f);
      icon->SetHorizontalAlignment(HorizontalAlignment::Left);
      icon->SetVerticalAlignment(VerticalAlignment::Top);
      icon->SetMargin(Thickness(240.4f + 40 * i, 480.2f, 0, 0));
      root->Children().Add(icon.get());
      Ref<TextBlock> caption = TextBlock::Create();
      caption->SetText(u"T1");
      caption->SetForeground(white.get());
      caption->SetHorizontalAlignment(HorizontalAlignment::Left);
      caption->SetVerticalAlignment(VerticalAlignment::Top);
      // The extra i shifts each caption one pixel further against its icon: it starts 5.6 pixels
      // from the icon's left edge for the first and 10.6 for the last, so each box cuts its icon
      // at another column.
      caption->SetMargin(Thickness(246.0f + 40 * i + i, 484, 0, 0));
      root->Children().Add(caption.get());
      icon_captions.push_back(caption);
    }
  }

  // Writes whole rows, from first_row up to but not including first_row + rows, which must stay
  // within the bitmap's 100 rows. Fill(p, 40, 10) writes pixels 8000 to 9999. It does not call
  // Invalidate: once the page has been drawn, the caller does that for the rows it wrote.
  void Fill(uint32_t pixel, int first_row = 0, int rows = 100) {
    uint32_t* px = bitmap->Lock();
    for (int r = first_row; r < first_row + rows; r++)
      for (int c = 0; c < 200; c++) px[r * 200 + c] = pixel;
    bitmap->Unlock();
  }
};

// Sums the areas as they are, so pixels covered by two overlapping areas count twice. No areas
// give 0.
int64_t AreaOf(const std::vector<plat::screen::Area>& areas) {
  int64_t n = 0;
  for (const auto& a : areas) n += int64_t(a.width) * a.height;
  return n;
}

constexpr int64_t kScreenArea = int64_t(plat::screen::kWidth) * plat::screen::kHeight;

// The frame as drawn after the change, then the same state drawn whole.
void ExpectSameAsWhole(UiDriver& ui, const std::string& what) {
  // The partly drawn frame has to be copied before NoteRenderChange, as the next capture draws
  // everything again. The ASSERTs here leave only this helper; the calling test goes on.
  std::vector<uint32_t> parts;
  ASSERT_TRUE(ui.Host()->CaptureFrame(&parts));
  NoteRenderChange();  // the whole frame, as the first one is drawn
  std::vector<uint32_t> whole;
  ASSERT_TRUE(ui.Host()->CaptureFrame(&whole));
  // Shows that the second capture really was drawn whole; otherwise the comparison could be of a
  // partial frame with itself.
  ASSERT_EQ(AreaOf(ui.Host()->LastFrameAreas()), kScreenArea);
  size_t differ = 0, first = 0;
  // differ++ is reached only for unequal pixels, so first keeps the index of the earliest one.
  // With rows of 1024, index 1029 is reported as (5, 1).
  for (size_t i = 0; i < whole.size(); i++)
    if (whole[i] != parts[i] && differ++ == 0) first = i;
  EXPECT_EQ(differ, 0u) << what << ": first at (" << first % plat::screen::kWidth << ", "
                        << first / plat::screen::kWidth << ")";
}

TEST(FrameAreas, APageThatDidNotChangeDrawsNothingAndSettingWhatItShowsAgainChangesNothing) {
  UiDriver ui;
  Page page;
  ASSERT_TRUE(ui.Boot(page.root.get()));
  // Draws the first frame, so that the count taken next is the baseline.
  ui.Host()->Frame();
  const uint64_t frames = ui.Host()->FramesDrawn();
  for (int tick = 0; tick < 5; tick++) {
    // What a refresh timer does when the readings are the same.
    for (auto& t : page.values) t->SetText(t->GetText());
    page.button->SetContentText(u"Start");
    // This passes the very brush the button already has, not a new one of the same colour.
    page.button->SetBackground(page.button->GetBackground());
    page.badge->SetVisibility(Visibility::Visible);
    page.line->SetX2(300);
    // Nothing has been selected on this page, so -1 is already the current index.
    page.list->SetSelectedIndex(-1);
    ui.Advance(55);
    EXPECT_FALSE(ui.Host()->UpdateNow());
  }
  // Asking for the frame outright must not draw one either.
  ui.Host()->Frame();
  EXPECT_EQ(ui.Host()->FramesDrawn(), frames);
}

TEST(FrameAreas, EachChangeRedrawsAPartOfTheScreenAndLeavesTheFrameDrawnWhole) {
  struct Case {
    const char* what;
    std::function<void(Page&)> change;
    // An upper bound with some slack, not an exact area: ten bitmap rows are 200 x 10 = 2,000
    // pixels against 5,000, and the whole bitmap is 20,000 against 25,000.
    int64_t most;  // of the screen's pixels the frame may redraw
  };
  const Case cases[] = {
      {"one reading", [](Page& p) { p.values[3]->SetText(u"99.999 V"); }, 12000},
      {"a button caption", [](Page& p) { p.button->SetContentText(u"Stop"); }, 10000},
      {"a text wider than its box", [](Page& p) { p.wide->SetText(u"another centred text, wider still than before"); },
       40000},
      {"a line's end", [](Page& p) { p.line->SetX2(120); }, 60000},
      {"a rotated badge's text", [](Page& p) { p.badge_text->SetText(u"OK"); }, 30000},
      {"a hidden cell", [](Page& p) { p.values[0]->SetVisibility(Visibility::Collapsed); }, 12000},
      // The panel whose children changed is drawn again.
      {"a removed cell", [](Page& p) { p.cells->Children().RemoveAt(7); }, 140000},
      {"a cell that grows and moves the ones below",
       [](Page& p) { static_cast<Grid*>(p.cells->Children().At(1))->SetHeight(80); }, 140000},
      {"captions over round icons",
       [](Page& p) {
         for (auto& t : p.icon_captions) t->SetText(u"T2");
       },
       12000},
      {"a list scrolled", [](Page& p) { p.list->SetVerticalOffset(60); }, 40000},
      {"a list selection", [](Page& p) { p.list->SetSelectedIndex(2); }, 40000},
      {"rows of a bitmap",
       [](Page& p) {
         p.Fill(0xFF0000FF, 40, 10);
         // The rectangle is in the bitmap's own pixels and names the rows just filled, 40 to 49.
         p.bitmap->Invalidate(Rect{0, 40, 200, 10});
       },
       5000},
      {"a whole bitmap",
       [](Page& p) {
         p.Fill(0xFFFF00FF);
         p.bitmap->Invalidate();
       },
       25000},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh driver and page, so no change carries over into the next one's area.
    UiDriver ui;
    Page page;
    ASSERT_TRUE(ui.Boot(page.root.get()));
    // The first frame covers the whole screen. It is drawn before the change so that the update
    // below holds only what the change caused.
    ui.Host()->Frame();
    c.change(page);
    ASSERT_TRUE(ui.Host()->UpdateNow()) << c.what;
    // Read before ExpectSameAsWhole, which draws another frame and so replaces the last frame's
    // areas.
    const int64_t drawn = AreaOf(ui.Host()->LastFrameAreas());
    EXPECT_GT(drawn, 0) << c.what;
    EXPECT_LE(drawn, c.most) << c.what;
    ExpectSameAsWhole(ui, c.what);
  }
}

TEST(FrameAreas, ChangesMadeOnAnotherThreadRedrawTheWholeFrame) {
  UiDriver ui;
  Page page;
  ASSERT_TRUE(ui.Boot(page.root.get()));
  ui.Host()->Frame();
  auto* brush = static_cast<SolidColorBrush*>(page.button->GetBackground());
  // Joined at once, so the colour is set before UpdateNow looks for changes and the two threads
  // never touch the brush together.
  std::thread([brush] { brush->SetColor(Color(0xFF00FF00)); }).join();
  ASSERT_TRUE(ui.Host()->UpdateNow());
  EXPECT_EQ(AreaOf(ui.Host()->LastFrameAreas()), kScreenArea);
  // The probe is 5 pixels in from the button's top left corner, away from the caption in the
  // middle; the mask drops alpha.
  const plat::xaml::Rect b = page.button->BoundsInRoot();
  EXPECT_EQ(ui.Pixel(int(b.x + 5), int(b.y + 5)) & 0xFFFFFF, 0x00FF00u);
}

}  // namespace
