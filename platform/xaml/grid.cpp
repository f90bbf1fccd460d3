/*
 * Lays out children in rows and columns that are fixed, fitted to content or shared by weight.
 * Measuring turns the definitions into track lists, gives each visible child a cell, and settles
 * widths before heights, since a child's height can depend on its width. The resolved tracks stay
 * in mcols_ and mrows_; arranging starts from them and shares the star space again for the final
 * size. Definitions point back through owner_, so editing one in use invalidates its grid.
 */
#include "platform/xaml/grid.h"

#include <algorithm>
#include <cmath>

namespace plat::xaml {

// owner_ is null until the definition joins a grid, so Create can set a length without
// invalidating anything.
void DefinitionBase::SetLength(GridLength l) {
  if (length_ == l) return;
  length_ = l;
  if (owner_) owner_->DefinitionsChanged();
}
void DefinitionBase::SetMin(float v) {
  if (min_ == v) return;
  min_ = v;
  if (owner_) owner_->DefinitionsChanged();
}
void DefinitionBase::SetMax(float v) {
  if (max_ == v) return;
  max_ = v;
  if (owner_) owner_->DefinitionsChanged();
}

Ref<RowDefinition> RowDefinition::Create(GridLength h) {
  Ref<RowDefinition> r(new RowDefinition);
  r->SetLength(h);
  return r;
}

Ref<ColumnDefinition> ColumnDefinition::Create(GridLength w) {
  Ref<ColumnDefinition> c(new ColumnDefinition);
  c->SetLength(w);
  return c;
}

// An index equal to the count appends. Refusing a definition that already has an owner keeps
// owner_ valid as a single back pointer.
template <class D>
HRESULT DefinitionCollection<D>::Insert(size_t i, D* d) {
  if (!d || d->owner_ || i > items_.size()) return kInvalidArg;
  d->owner_ = grid_;
  items_.insert(items_.begin() + static_cast<ptrdiff_t>(i), Ref<D>(d));
  grid_->DefinitionsChanged();
  return kOk;
}

template <class D>
HRESULT DefinitionCollection<D>::RemoveAt(size_t i) {
  if (i >= items_.size()) return kInvalidArg;
  items_[i]->owner_ = nullptr;
  items_.erase(items_.begin() + static_cast<ptrdiff_t>(i));
  grid_->DefinitionsChanged();
  return kOk;
}

template <class D>
void DefinitionCollection<D>::Clear() {
  for (auto& d : items_) d->owner_ = nullptr;
  items_.clear();
  grid_->DefinitionsChanged();
}

template class DefinitionCollection<RowDefinition>;
template class DefinitionCollection<ColumnDefinition>;

// Definitions are reference counted and can outlive the grid; without this, a later SetLength on
// one would call into a destroyed grid.
Grid::~Grid() {
  for (auto& d : rows_.items_) d->owner_ = nullptr;
  for (auto& d : cols_.items_) d->owner_ = nullptr;
}

void Grid::DefinitionsChanged() {
  InvalidateMeasure();
  InvalidateVisual();
}

namespace {

// The lower limit wins when the two conflict: Clamp(50, 80, 60) gives 80.
float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

struct Cell {
  UIElement* e;
  int c0, cs, r0, rs;
  bool star_c, star_r;
};

template <class T>
bool AnyStar(const std::vector<T>& t, int s, int n) {
  for (int i = s; i < s + n; i++)
    if (t[i].unit == GridUnit::Star) return true;
  return false;
}

// The space of a span: infinite when it holds an Auto track, or an
// unresolved star track.
template <class T>
float SpanAvail(const std::vector<T>& t, int s, int n, bool star_resolved) {
  float sum = 0;
  for (int i = s; i < s + n; i++) {
    if (t[i].unit == GridUnit::Auto) return kInfinity;
    if (t[i].unit == GridUnit::Star && !star_resolved) return kInfinity;
    sum += t[i].size;
  }
  return sum;
}

template <class T>
float SpanSum(const std::vector<T>& t, int s, int n) {
  float sum = 0;
  for (int i = s; i < s + n; i++) sum += t[i].size;
  return sum;
}

// Grows the Auto tracks of a span to hold a desired size.
template <class T>
void FitAuto(std::vector<T>& t, int s, int n, float desired) {
  if (n == 1) {
    if (t[s].unit == GridUnit::Auto) t[s].size = Clamp(std::max(t[s].size, desired), t[s].min, t[s].max);
    return;
  }
  int autos = 0;
  for (int i = s; i < s + n; i++) autos += t[i].unit == GridUnit::Auto;
  if (!autos) return;
  // Only the shortfall is spread, in equal parts: Auto tracks of 20 and 30 asked to hold 80 lack
  // 30 and become 35 and 45. It is fixed before the loop because the sizes change inside it.
  const float need = desired - SpanSum(t, s, n);
  if (need <= 0) return;
  for (int i = s; i < s + n; i++)
    if (t[i].unit == GridUnit::Auto) t[i].size = Clamp(t[i].size + need / autos, t[i].min, t[i].max);
}

// Star tracks divide what the others leave: a total of 300 with a 100 pixel track and weights 1
// and 3 gives 50 and 150. Nothing left means a share of 0, raised to each track's minimum.
template <class T>
void ShareStars(std::vector<T>& t, float total) {
  float fixed = 0, weights = 0;
  for (auto& x : t) {
    if (x.unit == GridUnit::Star)
      weights += x.value;
    else
      fixed += x.size;
  }
  const float free = std::max(0.0f, total - fixed);
  for (auto& x : t)
    if (x.unit == GridUnit::Star) x.size = weights > 0 ? Clamp(free * x.value / weights, x.min, x.max) : 0;
}

// Star tracks sized by their content: the largest content per weight unit.
template <class T>
float StarUnitFromContent(const std::vector<T>& t) {
  // Contents of 60 at weight 1 and 80 at weight 2 need 60 and 40 per unit; taking 60 makes the
  // tracks 60 and 120, so both fit and keep their ratio.
  float unit = 0;
  for (auto& x : t)
    if (x.unit == GridUnit::Star && x.value > 0) unit = std::max(unit, x.content / x.value);
  return unit;
}

}  // namespace

void Grid::Tracks(std::vector<Track>* cols, std::vector<Track>* rows) const {
  auto fill = [](auto& defs, std::vector<Track>* out) {
    out->clear();
    if (defs.Count() == 0) {
      // This gives each direction at least one track, so nc - 1 and nr - 1 are valid indices
      // later.
      out->push_back(Track{GridUnit::Star, 1, 0, kInfinity, 0, 0});
      return;
    }
    for (size_t i = 0; i < defs.Count(); i++) {
      const auto* d = defs.At(i);
      const GridLength l = d->GetLength();
      Track t{l.unit, l.value, d->GetMin(), d->GetMax(), 0, 0};
      if (t.unit == GridUnit::Pixel) t.size = Clamp(l.value, t.min, t.max);
      if (t.unit == GridUnit::Auto) t.size = t.min;
      // The negated test also turns a NaN weight into 0.
      if (t.unit == GridUnit::Star && !(t.value > 0)) t.value = 0;
      out->push_back(t);
    }
  };
  fill(cols_, cols);
  fill(rows_, rows);
}

Size Grid::MeasureOverride(Size constraint) {
  std::vector<Track> cols, rows;
  Tracks(&cols, &rows);
  const int nc = static_cast<int>(cols.size()), nr = static_cast<int>(rows.size());
  std::vector<Cell> cells;
  cells.reserve(Children().Count());
  for (size_t i = 0; i < Children().Count(); i++) {
    UIElement* e = Children().At(i);
    if (!e->IsVisible()) {
      e->Measure(Size{});
      continue;
    }
    auto* fe = dynamic_cast<FrameworkElement*>(e);
    Cell c{e, 0, 1, 0, 1, false, false};
    if (fe) {
      // Positions past the end fall back to the last track and spans are cut at the edge: in 3
      // columns, column 5 becomes 2, and a span of 4 from column 1 becomes 2. ArrangeOverride
      // repeats this and must agree with it.
      c.c0 = std::min(fe->GetGridColumn(), nc - 1);
      c.r0 = std::min(fe->GetGridRow(), nr - 1);
      c.cs = std::max(1, std::min(fe->GetGridColumnSpan(), nc - c.c0));
      c.rs = std::max(1, std::min(fe->GetGridRowSpan(), nr - c.r0));
    }
    c.star_c = AnyStar(cols, c.c0, c.cs);
    c.star_r = AnyStar(rows, c.r0, c.rs);
    cells.push_back(c);
  }
  const bool fin_w = std::isfinite(constraint.width), fin_h = std::isfinite(constraint.height);

  // A: cells without star columns, for the Auto column widths.
  for (auto& c : cells) {
    if (c.star_c) continue;
    c.e->Measure(Size{SpanAvail(cols, c.c0, c.cs, false), c.star_r ? kInfinity : SpanAvail(rows, c.r0, c.rs, false)});
  }
  // Single-column cells go first, so spanning cells add only the width still lacking.
  for (int pass = 0; pass < 2; pass++)
    for (auto& c : cells)
      if (!c.star_c && (pass == 0) == (c.cs == 1)) FitAuto(cols, c.c0, c.cs, c.e->DesiredSize().width);

  // Star columns.
  if (fin_w) {
    ShareStars(cols, constraint.width);
  } else {
    for (auto& c : cells) {
      if (!c.star_c) continue;
      c.e->Measure(Size{kInfinity, c.star_r ? kInfinity : SpanAvail(rows, c.r0, c.rs, false)});
      if (c.cs == 1) cols[c.c0].content = std::max(cols[c.c0].content, c.e->DesiredSize().width);
    }
    const float unit = StarUnitFromContent(cols);
    for (auto& t : cols)
      if (t.unit == GridUnit::Star) t.size = Clamp(unit * t.value, t.min, t.max);
  }

  // B: cells in star columns with their widths, then the Auto rows.
  for (auto& c : cells) {
    if (!c.star_c) continue;
    // Every column has a size by now, so SpanSum replaces SpanAvail. The heights found here feed
    // the Auto rows, so this must run before they are fitted.
    c.e->Measure(Size{SpanSum(cols, c.c0, c.cs), c.star_r ? kInfinity : SpanAvail(rows, c.r0, c.rs, false)});
    if (c.cs == 1) cols[c.c0].content = std::max(cols[c.c0].content, c.e->DesiredSize().width);
  }
  for (int pass = 0; pass < 2; pass++)
    for (auto& c : cells)
      if (!c.star_r && (pass == 0) == (c.rs == 1)) FitAuto(rows, c.r0, c.rs, c.e->DesiredSize().height);

  // Star rows.
  if (fin_h) {
    ShareStars(rows, constraint.height);
  } else {
    for (auto& c : cells)
      if (c.star_r && c.rs == 1) rows[c.r0].content = std::max(rows[c.r0].content, c.e->DesiredSize().height);
    const float unit = StarUnitFromContent(rows);
    for (auto& t : rows)
      if (t.unit == GridUnit::Star) t.size = Clamp(unit * t.value, t.min, t.max);
  }

  // C: every cell with its final space.
  for (auto& c : cells) {
    // Earlier passes may have offered unlimited space; measuring again makes the desired sizes
    // reflect the resolved tracks.
    c.e->Measure(Size{SpanSum(cols, c.c0, c.cs), SpanSum(rows, c.r0, c.rs)});
    if (c.cs == 1 && c.star_c) cols[c.c0].content = std::max(cols[c.c0].content, c.e->DesiredSize().width);
    if (c.rs == 1 && c.star_r) rows[c.r0].content = std::max(rows[c.r0].content, c.e->DesiredSize().height);
  }

  // Desired size: fixed and Auto tracks as they are, star tracks by their
  // content.
  auto desired = [](const std::vector<Track>& t) {
    float fixed = 0, weights = 0, alloc = 0;
    for (auto& x : t) {
      if (x.unit == GridUnit::Star) {
        weights += x.value;
        alloc += x.size;
      } else {
        fixed += x.size;
      }
    }
    const float unit = StarUnitFromContent(t);
    // Star tracks ask for what their content needs, not for all they were given: shares of 100 and
    // 200 with contents 40 and 60 at weights 1 and 2 give a unit of 40, so 120 is reported, not
    // 300.
    const float stars = std::min(alloc, unit * weights);
    float mins = 0;
    for (auto& x : t)
      if (x.unit == GridUnit::Star) mins += x.min;
    return fixed + std::max(stars, mins);
  };
  // Auto sizes are known only from measuring the children, so ArrangeOverride needs these copies.
  mcols_ = cols;
  mrows_ = rows;
  return Size{desired(cols), desired(rows)};
}

Size Grid::ArrangeOverride(Size final_size) {
  std::vector<Track> cols = mcols_, rows = mrows_;
  if (cols.empty() || rows.empty()) Tracks(&cols, &rows);
  // The final size can differ from the measured constraint, so star sizes are computed anew while
  // pixel and Auto tracks keep theirs.
  ShareStars(cols, final_size.width);
  ShareStars(rows, final_size.height);
  const int nc = static_cast<int>(cols.size()), nr = static_cast<int>(rows.size());
  std::vector<float> cx(nc + 1, 0), ry(nr + 1, 0);
  // Running edges: widths 50, 100 and 30 give 0, 50, 150 and 180, so a cell at column 1 spanning 2
  // starts at 50 and is 130 wide.
  for (int i = 0; i < nc; i++) cx[i + 1] = cx[i] + cols[i].size;
  for (int i = 0; i < nr; i++) ry[i + 1] = ry[i] + rows[i].size;
  for (size_t i = 0; i < Children().Count(); i++) {
    UIElement* e = Children().At(i);
    auto* fe = dynamic_cast<FrameworkElement*>(e);
    int c0 = 0, r0 = 0, cs = 1, rs = 1;
    if (fe) {
      c0 = std::min(fe->GetGridColumn(), nc - 1);
      r0 = std::min(fe->GetGridRow(), nr - 1);
      cs = std::max(1, std::min(fe->GetGridColumnSpan(), nc - c0));
      rs = std::max(1, std::min(fe->GetGridRowSpan(), nr - r0));
    }
    e->Arrange(Rect{cx[c0], ry[r0], cx[c0 + cs] - cx[c0], ry[r0 + rs] - ry[r0]});
  }
  // Without definitions there is one implied track but no definition to write to, hence the second
  // limit.
  for (int i = 0; i < nc && i < static_cast<int>(cols_.Count()); i++) cols_.At(i)->actual_ = cols[i].size;
  for (int i = 0; i < nr && i < static_cast<int>(rows_.Count()); i++) rows_.At(i)->actual_ = rows[i].size;
  return final_size;
}

}  // namespace plat::xaml
