// Grid: rows and columns of pixel, Auto or star size (added and cleared at
// run time), children placed by the attached Grid.Row / Grid.Column and
// their spans. Without definitions a grid is one star cell.
//
// Sizes: pixel rows keep their size; Auto rows take the largest desired
// height of their single-row children (a spanning child widens the Auto
// rows it spans when they are too small); star rows share what is left by
// their weights (when the space is unbounded they take their content, by
// weight). Collapsed children take no room.
#pragma once
#include <vector>

#include "platform/xaml/panel.h"

namespace plat::xaml {

class Grid;

class DefinitionBase : public Object {
 public:
  GridLength GetLength() const { return length_; }
  void SetLength(GridLength l);
  float GetMin() const { return min_; }
  void SetMin(float v);
  float GetMax() const { return max_; }
  void SetMax(float v);
  // The size of the row or column after the last layout pass.
  float Actual() const { return actual_; }

 protected:
  DefinitionBase() = default;

 private:
  friend class Grid;
  template <class D>
  friend class DefinitionCollection;
  Grid* owner_ = nullptr;
  GridLength length_ = GridLength::Star();
  float min_ = 0, max_ = kInfinity;
  float actual_ = 0;
};

class RowDefinition final : public DefinitionBase {
 public:
  static Ref<RowDefinition> Create(GridLength h = GridLength::Star());
  GridLength GetHeight() const { return GetLength(); }
  void SetHeight(GridLength h) { SetLength(h); }
  float GetActualHeight() const { return Actual(); }

 private:
  RowDefinition() = default;
};

class ColumnDefinition final : public DefinitionBase {
 public:
  static Ref<ColumnDefinition> Create(GridLength w = GridLength::Star());
  GridLength GetWidth() const { return GetLength(); }
  void SetWidth(GridLength w) { SetLength(w); }
  float GetActualWidth() const { return Actual(); }

 private:
  ColumnDefinition() = default;
};

template <class D>
class DefinitionCollection {
 public:
  size_t Count() const { return items_.size(); }
  D* At(size_t i) const { return i < items_.size() ? items_[i].get() : nullptr; }
  // kInvalidArg for null or a definition that belongs to a grid already.
  HRESULT Add(D* d) { return Insert(items_.size(), d); }
  HRESULT Insert(size_t i, D* d);
  HRESULT RemoveAt(size_t i);
  void Clear();

 private:
  friend class Grid;
  explicit DefinitionCollection(Grid* g) : grid_(g) {}
  Grid* grid_;
  std::vector<Ref<D>> items_;
};

class Grid : public Panel {
 public:
  static Ref<Grid> Create() { return Ref<Grid>(new Grid); }
  ~Grid() override;
  DefinitionCollection<RowDefinition>& RowDefinitions() { return rows_; }
  DefinitionCollection<ColumnDefinition>& ColumnDefinitions() { return cols_; }
  void DefinitionsChanged();

 protected:
  Grid() : rows_(this), cols_(this) {}
  Size MeasureOverride(Size constraint) override;
  Size ArrangeOverride(Size final_size) override;

 private:
  struct Track {
    GridUnit unit;
    float value, min, max;
    float size;     // resolved size
    float content;  // largest desired size seen
  };
  void Tracks(std::vector<Track>* cols, std::vector<Track>* rows) const;
  DefinitionCollection<RowDefinition> rows_;
  DefinitionCollection<ColumnDefinition> cols_;
  std::vector<Track> mcols_, mrows_;  // from the last measure
};

}  // namespace plat::xaml
