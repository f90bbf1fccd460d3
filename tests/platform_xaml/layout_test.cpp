// Measure and arrange: the rectangles the layout pass gives.
#include <gtest/gtest.h>
#include <vector>

#include "platform/xaml/border.h"
#include "platform/xaml/canvas.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/layout_manager.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/stack_panel.h"
#include "platform/xaml/text_block.h"

namespace plat::xaml {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to sit in the namespace of
// Rect. With it a failed comparison prints as {60,0 80x200}; without it the message falls back to
// another form, such as raw bytes.
void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.x << "," << r.y << " " << r.width << "x" << r.height << "}";
}
}  // namespace plat::xaml

namespace {

using namespace plat::xaml;

// The cases fill this aggregate by position: width, height, row, column, row span, column span,
// collapsed, expected rectangle. Reordering or inserting a field shifts the meaning of the values
// in the table below.
struct Child {
  float w = kAuto, h = kAuto;  // explicit size (kAuto: stretch)
  int row = 0, col = 0, row_span = 1, col_span = 1;
  bool collapsed = false;
  Rect expect;  // in the grid's coordinates
};

// The size comes last and has a default, so a case that leaves it out is laid out in 300x200. The
// name serves twice: in failure messages and, cleaned up, as the test's own name.
struct GridCase {
  const char* name;
  std::vector<GridLength> cols, rows;
  std::vector<Child> children;
  Size size{300, 200};
};

// Joins the two results of a layout pass, position and size, into one value. It reads what the
// last UpdateLayout left, so call it after the pass. The tests compare the floats exactly, which
// is why the table sticks to sizes that divide evenly.
Rect Arranged(const FrameworkElement* e) {
  return Rect{e->VisualOffset().x, e->VisualOffset().y, e->GetActualWidth(), e->GetActualHeight()};
}

class GridTable : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridTable, ArrangesCells) {
  const GridCase& c = GetParam();
  Ref<Grid> g = Grid::Create();
  // The Ref from Create is a temporary that dies with the statement, so the collection has to hold
  // its own reference. An empty list adds nothing and leaves the grid with a single cell that
  // fills it.
  for (auto& l : c.cols) g->ColumnDefinitions().Add(ColumnDefinition::Create(l).get());
  for (auto& l : c.rows) g->RowDefinitions().Add(RowDefinition::Create(l).get());
  // Kept in the order of c.children, so that index i below pairs a rectangle with its expected
  // result.
  std::vector<Ref<Rectangle>> kids;
  for (const Child& ch : c.children) {
    Ref<Rectangle> r = Rectangle::Create();
    r->SetWidth(ch.w);
    r->SetHeight(ch.h);
    r->SetGridRow(ch.row);
    r->SetGridColumn(ch.col);
    r->SetGridRowSpan(ch.row_span);
    r->SetGridColumnSpan(ch.col_span);
    if (ch.collapsed) r->SetVisibility(Visibility::Collapsed);
    // Sized children sit at the top-left of their cell.
    if (!IsAuto(ch.w)) r->SetHorizontalAlignment(HorizontalAlignment::Left);
    // The axes are handled separately: a child with only one explicit size still stretches along
    // the other. A sized child left on the default alignment would be centred in its cell, as
    // StackPanelTable shows.
    if (!IsAuto(ch.h)) r->SetVerticalAlignment(VerticalAlignment::Top);
    g->Children().Add(r.get());
    kids.push_back(r);
  }
  // One pass after the whole tree is built; offsets and actual sizes are read only after it.
  UpdateLayout(g.get(), c.size);
  for (size_t i = 0; i < kids.size(); i++)
    EXPECT_EQ(Arranged(kids[i].get()), c.children[i].expect) << c.name << " child " << i;
}

const GridLength A = GridLength::Auto();
GridLength Px(float v) { return GridLength::Pixels(v); }
GridLength St(float w = 1) { return GridLength::Star(w); }

// Star tracks divide what the pixel and auto tracks leave. With 300 wide and columns 60, 1*, 2*,
// the rest is 240, the unit 80, so the stars get 80 and 160 and start at 60 and 140. In the row
// case 200 less 25 (auto) and 30 (pixels) leaves 145. For the spanning child, 120 less the fixed
// 50 gives the auto column 70. Row index 5 of two rows lands in the last one, at y 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridTable,
    ::testing::Values(
        GridCase{"one star cell", {}, {}, {{kAuto, kAuto, 0, 0, 1, 1, false, {0, 0, 300, 200}}}},
        GridCase{
            "pixel columns",
            {Px(50), Px(100)},
            {},
            {{kAuto, kAuto, 0, 0, 1, 1, false, {0, 0, 50, 200}}, {kAuto, kAuto, 0, 1, 1, 1, false, {50, 0, 100, 200}}}},
        GridCase{"stars share the rest by weight",
                 {Px(60), St(1), St(2)},
                 {},
                 {{kAuto, kAuto, 0, 1, 1, 1, false, {60, 0, 80, 200}},
                  {kAuto, kAuto, 0, 2, 1, 1, false, {140, 0, 160, 200}}}},
        GridCase{"auto takes the widest child",
                 {A, St()},
                 {},
                 {{40, 10, 0, 0, 1, 1, false, {0, 0, 40, 10}},
                  {70, 10, 0, 0, 1, 1, false, {0, 0, 70, 10}},
                  {kAuto, kAuto, 0, 1, 1, 1, false, {70, 0, 230, 200}}}},
        GridCase{"auto rows and a star row",
                 {},
                 {A, St(), Px(30)},
                 {{10, 25, 0, 0, 1, 1, false, {0, 0, 10, 25}},
                  {kAuto, kAuto, 1, 0, 1, 1, false, {0, 25, 300, 145}},
                  {kAuto, kAuto, 2, 0, 1, 1, false, {0, 170, 300, 30}}}},
        GridCase{"a collapsed child takes no room in an auto column",
                 {A, St()},
                 {},
                 {{90, 10, 0, 0, 1, 1, true, {0, 0, 0, 0}}, {kAuto, kAuto, 0, 1, 1, 1, false, {0, 0, 300, 200}}}},
        GridCase{
            "spans cover their columns",
            {Px(50), Px(50), St()},
            {Px(20), St()},
            {{kAuto, kAuto, 0, 0, 1, 2, false, {0, 0, 100, 20}}, {kAuto, kAuto, 0, 1, 2, 2, false, {50, 0, 250, 200}}}},
        GridCase{"a spanning child widens the auto column it spans",
                 {Px(50), A},
                 {},
                 {{120, 10, 0, 0, 1, 2, false, {0, 0, 120, 10}}, {kAuto, kAuto, 0, 1, 1, 1, false, {50, 0, 70, 200}}}},
        GridCase{"a row index beyond the rows goes to the last",
                 {},
                 {Px(20), Px(30)},
                 {{kAuto, kAuto, 5, 0, 1, 1, false, {0, 20, 300, 30}}}}),
    [](const auto& grid_case) {
      // Test names may hold only letters, digits and underscores and must be unique within the
      // suite. "one star cell" becomes "one_star_cell", so two case names that differ just in
      // spaces or punctuation would clash.
      std::string n = grid_case.param.name;
      // The cast to unsigned char matters because isalnum is undefined for negative values other
      // than EOF, which a plain char can hold.
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// Star columns share the available width only when the grid fills its slot. Here the grid takes
// its desired size instead, so the stars are worked out from the children.
TEST(Layout, StarColumnsOfAnUnboundedGridTakeTheirContent) {
  // A grid centred in a larger one asks only for its content.
  Ref<Grid> outer = Grid::Create();
  Ref<Grid> g = Grid::Create();
  // Without these two alignments the inner grid would stretch over the outer one, 400 wide, and
  // each star column would get 200 instead of 30.
  g->SetHorizontalAlignment(HorizontalAlignment::Left);
  g->SetVerticalAlignment(VerticalAlignment::Top);
  g->ColumnDefinitions().Add(ColumnDefinition::Create(St()).get());
  g->ColumnDefinitions().Add(ColumnDefinition::Create(St()).get());
  Ref<Rectangle> a = Rectangle::Create();
  a->SetWidth(30);
  a->SetHeight(10);
  Ref<Rectangle> b = Rectangle::Create();
  b->SetWidth(10);
  b->SetHeight(10);
  // Only the column is set; the alignment keeps its default, so this 10-wide rectangle is centred
  // in its column rather than placed at the edge.
  b->SetGridColumn(1);
  g->Children().Add(a.get());
  g->Children().Add(b.get());
  outer->Children().Add(g.get());
  UpdateLayout(outer.get(), Size{400, 300});
  // The widest star column sets the unit: both columns become 30 wide.
  EXPECT_EQ(g->GetActualWidth(), 60);
  // With no row definitions the height follows the tallest child, 10, and not the 300 on offer.
  EXPECT_EQ(g->GetActualHeight(), 10);
  // The column starts at 30, and centring adds (30 - 10) / 2 = 10.
  EXPECT_EQ(b->VisualOffset().x, 30 + 10);  // centred in its 30-wide cell
}

// One grid goes through three passes, so a change to its definitions alone must be enough to make
// the next pass compute its cells again.
TEST(Layout, DefinitionsAddedAndClearedAtRunTime) {
  Ref<Grid> g = Grid::Create();
  Ref<Rectangle> r = Rectangle::Create();
  // The row is set before any row exists. Until then the index falls back to the single implicit
  // cell, and it takes effect once two rows are defined.
  r->SetGridRow(1);
  g->Children().Add(r.get());
  UpdateLayout(g.get(), Size{100, 100});
  EXPECT_EQ(Arranged(r.get()), (Rect{0, 0, 100, 100}));
  g->RowDefinitions().Add(RowDefinition::Create(Px(40)).get());
  g->RowDefinitions().Add(RowDefinition::Create(St()).get());
  UpdateLayout(g.get(), Size{100, 100});
  EXPECT_EQ(Arranged(r.get()), (Rect{0, 40, 100, 60}));
  // A definition reports its resolved size after the pass: the star row gets 100 - 40 = 60.
  EXPECT_EQ(g->RowDefinitions().At(1)->GetActualHeight(), 60);
  // The child still has row index 1, but with the definitions gone it fills the whole grid again.
  g->RowDefinitions().Clear();
  UpdateLayout(g.get(), Size{100, 100});
  EXPECT_EQ(Arranged(r.get()), (Rect{0, 0, 100, 100}));
  // A definition belongs to one grid.
  Ref<RowDefinition> d = RowDefinition::Create();
  EXPECT_EQ(g->RowDefinitions().Add(d.get()), kOk);
  Ref<Grid> other = Grid::Create();
  // The row is still in the first grid, so the second refuses it with an error code instead of
  // moving it over.
  EXPECT_EQ(other->RowDefinitions().Add(d.get()), kInvalidArg);
}

// The entries of expect match those of sizes by index.
struct StackCase {
  const char* name;
  Orientation o;
  std::vector<Size> sizes;  // explicit sizes of the children
  std::vector<Rect> expect;
};

TEST(Layout, StackPanelTable) {
  // The panel is 200x100. Along the stacking direction a child gets its own size; across it, a
  // child without a size stretches and a sized one is centred. Vertical: the first sits at x (200
  // - 40) / 2 = 80, and the second starts below it at y 10. Horizontal: the first sits at y (100 -
  // 10) / 2 = 45, the second at x 40.
  const StackCase cases[] = {
      {"vertical", Orientation::Vertical, {{40, 10}, {kAuto, 20}}, {{80, 0, 40, 10}, {0, 10, 200, 20}}},
      {"horizontal", Orientation::Horizontal, {{40, 10}, {30, kAuto}}, {{0, 45, 40, 10}, {40, 0, 30, 100}}},
  };
  for (const StackCase& c : cases) {
    Ref<StackPanel> s = StackPanel::Create();
    s->SetOrientation(c.o);
    std::vector<Ref<Rectangle>> kids;
    for (Size sz : c.sizes) {
      Ref<Rectangle> r = Rectangle::Create();
      r->SetWidth(sz.width);
      r->SetHeight(sz.height);
      s->Children().Add(r.get());
      kids.push_back(r);
    }
    UpdateLayout(s.get(), Size{200, 100});
    for (size_t i = 0; i < kids.size(); i++) EXPECT_EQ(Arranged(kids[i].get()), c.expect[i]) << c.name << " " << i;
  }
}

TEST(Layout, MarginsAlignmentAndBorders) {
  struct Case {
    const char* name;
    Thickness margin;
    HorizontalAlignment h;
    VerticalAlignment v;
    float w, h_;
    Rect expect;  // the child inside the border's content box at (5,5)
  };
  // Border 2 and padding 3 take 5 from each side of 200x150, leaving a content box of 190x140.
  // Stretch subtracts the margins: 190 - 10 - 30 = 150 and 140 - 20 - 40 = 80. Right bottom ends
  // at the margin: x = 5 + 190 - 10 - 20 = 165, y = 5 + 140 - 10 - 30 = 105. Centre gives 5 + (190
  // - 50) / 2 = 75 and 5 + (140 - 50) / 2 = 50.
  const Case cases[] = {
      {"stretch with margin",
       Thickness(10, 20, 30, 40),
       HorizontalAlignment::Stretch,
       VerticalAlignment::Stretch,
       kAuto,
       kAuto,
       {15, 25, 150, 80}},
      {"right bottom",
       Thickness(0, 0, 10, 10),
       HorizontalAlignment::Right,
       VerticalAlignment::Bottom,
       20,
       30,
       {165, 105, 20, 30}},
      {"centre", Thickness(0), HorizontalAlignment::Center, VerticalAlignment::Center, 50, 50, {75, 50, 50, 50}},
      {"left top with margin",
       Thickness(3, 4, 0, 0),
       HorizontalAlignment::Left,
       VerticalAlignment::Top,
       10,
       10,
       {8, 9, 10, 10}},
  };
  for (const Case& c : cases) {
    Ref<Border> b = Border::Create();
    b->SetBorderThickness(Thickness(2));
    b->SetPadding(Thickness(3));
    Ref<Rectangle> r = Rectangle::Create();
    r->SetMargin(c.margin);
    r->SetHorizontalAlignment(c.h);
    r->SetVerticalAlignment(c.v);
    r->SetWidth(c.w);
    r->SetHeight(c.h_);
    b->SetChild(r.get());
    UpdateLayout(b.get(), Size{200, 150});
    EXPECT_EQ(Arranged(r.get()), c.expect) << c.name;
  }
}

// An explicit size wins over the slot: the element keeps its 80 and the overflow is handled by a
// clip, not by shrinking it.
TEST(Layout, AnElementLargerThanItsSlotIsClippedToIt) {
  Ref<Grid> g = Grid::Create();
  g->ColumnDefinitions().Add(ColumnDefinition::Create(Px(50)).get());
  Ref<Rectangle> r = Rectangle::Create();
  r->SetWidth(80);
  g->Children().Add(r.get());
  UpdateLayout(g.get(), Size{200, 100});
  EXPECT_EQ(r->GetActualWidth(), 80);
  ASSERT_TRUE(r->HasLayoutClip());
  // The clip has the width of the column, 50, while the actual width above stays 80.
  EXPECT_EQ(r->LayoutClip().width, 50);
  // A canvas places by Canvas.Left/Top and never clips.
  Ref<Canvas> cv = Canvas::Create();
  Ref<Rectangle> c = Rectangle::Create();
  c->SetWidth(500);
  c->SetHeight(20);
  c->SetCanvasLeft(7);
  c->SetCanvasTop(9);
  cv->Children().Add(c.get());
  UpdateLayout(cv.get(), Size{100, 100});
  EXPECT_EQ(Arranged(c.get()), (Rect{7, 9, 500, 20}));
  EXPECT_FALSE(c->HasLayoutClip());
}

TEST(Layout, TextMeasuresTheSameEverywhere) {
  // The DejaVu faces stand for the layouts' families: a text's size is a
  // fixed number, and Tahoma is narrower than the default face.
  Ref<StackPanel> s = StackPanel::Create();
  Ref<TextBlock> a = TextBlock::Create();
  a->SetText(u"Acquisition 200 \u00b5s");
  a->SetFontSize(20);
  Ref<TextBlock> b = TextBlock::Create();
  b->SetText(u"Acquisition 200 \u00b5s");
  b->SetFontSize(20);
  b->SetFontFamily("Fonts/Fonts.zip#Tahoma");
  s->Children().Add(a.get());
  s->Children().Add(b.get());
  s->SetHorizontalAlignment(HorizontalAlignment::Left);
  UpdateLayout(s.get(), Size{1024, 600});
  EXPECT_GT(a->DesiredSize().width, b->DesiredSize().width);
  EXPECT_NEAR(a->DesiredSize().height, 23.3, 1.0);
  // Copied now, because the second pass below replaces the desired size.
  const float wa = a->DesiredSize().width;
  // Wrapping within a width makes more lines.
  a->SetTextWrapping(TextWrapping::Wrap);
  // Half the one-line width forces at least two lines. One line is about 23 high, so a height
  // above 40 can only come from a second line.
  a->SetWidth(wa / 2);
  UpdateLayout(s.get(), Size{1024, 600});
  EXPECT_GT(a->DesiredSize().height, 40);
}

TEST(Layout, AShrinkingTextFitsItsColumnAndKeepsItsSizeWhenItFits) {
  Ref<Grid> g = Grid::Create();
  g->ColumnDefinitions().Add(ColumnDefinition::Create(Px(120)).get());
  g->ColumnDefinitions().Add(ColumnDefinition::Create(GridLength::Auto()).get());
  Ref<TextBlock> value = TextBlock::Create();
  value->SetText(u"<-10.00000");
  value->SetFontSize(40);
  // Shrinking alters the size the text is drawn at, which DrawnFontSize reports; the 40 set above
  // remains the upper limit.
  value->SetShrinkToFit(true);
  Ref<TextBlock> unit = TextBlock::Create();
  unit->SetText(u"V");
  unit->SetFontSize(20);
  // The unit's column starts at x 120, right where the value's fixed column ends, so any overflow
  // of the value would run into it.
  unit->SetGridColumn(1);
  g->Children().Add(value.get());
  g->Children().Add(unit.get());
  g->SetHorizontalAlignment(HorizontalAlignment::Left);
  UpdateLayout(g.get(), Size{400, 100});
  EXPECT_LT(value->DrawnFontSize(), 40);
  EXPECT_GT(value->DrawnFontSize(), 10);
  // The bounds of the glyphs are checked, not the element's box, since a box can fit while the
  // glyphs stick out. The half pixel allows for rounding.
  const Rect ink = value->GlyphBounds();
  EXPECT_LE(ink.x + ink.width, 120.5f);  // whole, and clear of the unit's column
  // A short value keeps the size it is given; a wrapping text never shrinks.
  value->SetText(u"1.5");
  UpdateLayout(g.get(), Size{400, 100});
  // The drawn size is found afresh for the new text, so an earlier shrink does not stick.
  EXPECT_EQ(value->DrawnFontSize(), 40);
  value->SetText(u"<-10.00000 <-10.00000");
  // Shrink to fit is still on and the text is longer than the one that shrank before; wrapping
  // takes precedence.
  value->SetTextWrapping(TextWrapping::Wrap);
  UpdateLayout(g.get(), Size{400, 100});
  EXPECT_EQ(value->DrawnFontSize(), 40);
}

TEST(Layout, LoadedThenSizeChangedParentsFirst) {
  std::vector<std::string> log;
  Ref<Grid> root = Grid::Create();
  Ref<Grid> inner = Grid::Create();
  root->SetName("root");
  inner->SetName("inner");
  for (Grid* g : {root.get(), inner.get()}) {
    // The handler holds a plain pointer to the grid, so the grid does not keep itself alive
    // through its own event. The log is captured by reference and is declared first, so it
    // outlives both grids.
    g->Loaded.Add(MakeDelegate<RoutedEventArgs>([&log, g](Object*, RoutedEventArgs*) {
                    log.push_back("Loaded " + g->GetName());
                    return kOk;
                  }).get());
    g->SizeChanged.Add(MakeDelegate<SizeChangedEventArgs>([&log, g](Object*, SizeChangedEventArgs* a) {
                         log.push_back("SizeChanged " + g->GetName() + " " + std::to_string(int(a->new_size.width)));
                         return kOk;
                       }).get());
  }
  root->Children().Add(inner.get());
  UpdateLayout(root.get(), Size{100, 50});
  // Comparing whole vectors pins the order and also rules out extra events: Loaded goes through
  // the tree first, then SizeChanged, and the first layout counts as a size change.
  EXPECT_EQ(log,
            (std::vector<std::string>{"Loaded root", "Loaded inner", "SizeChanged root 100", "SizeChanged inner 100"}));
  log.clear();
  // A new size only: SizeChanged again, no Loaded.
  UpdateLayout(root.get(), Size{80, 50});
  EXPECT_EQ(log, (std::vector<std::string>{"SizeChanged root 80", "SizeChanged inner 80"}));
  log.clear();
  // Nothing changed: nothing raised.
  UpdateLayout(root.get(), Size{80, 50});
  EXPECT_TRUE(log.empty());
  // Leaving and entering the tree raises Loaded again.
  root->Children().Clear();
  // The local Ref keeps the inner grid and its handlers alive while it is out of the tree.
  root->Children().Add(inner.get());
  UpdateLayout(root.get(), Size{80, 50});
  EXPECT_EQ(log.front(), "Loaded inner");
}

// The handler runs inside UpdateLayout and changes a text that may already have been measured. The
// pass has to go round again before it returns, leaving the text with a height and no layout
// pending.
TEST(Layout, ALoadedHandlerThatChangesTheTreeIsLaidOutInTheSamePass) {
  Ref<StackPanel> root = StackPanel::Create();
  Ref<TextBlock> t = TextBlock::Create();
  root->Children().Add(t.get());
  root->Loaded.Add(MakeDelegate<RoutedEventArgs>([&](Object*, RoutedEventArgs*) {
                     t->SetText(u"filled at load");
                     return kOk;
                   }).get());
  UpdateLayout(root.get(), Size{300, 100});
  EXPECT_GT(t->GetActualHeight(), 5);
  EXPECT_FALSE(LayoutPending(root.get()));
}

}  // namespace
