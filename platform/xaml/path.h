// Path: a figure given by path markup ("M 0,0 L 10,10 H 20 V 5 C ... Q ...
// Z", absolute or relative commands, an optional F0 / F1 fill rule). The
// markup is parsed when it is set; ParsePathData reports what is wrong.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/xaml/shape.h"

namespace plat::xaml {

struct PathSegment {
  enum Kind : uint8_t { Move, Line, Cubic, Quad, Close } kind;
  Point p[3];  // end point last: Move/Line p[0]; Quad p[0], p[1]; Cubic p[0..2]
};

struct PathGeometry {
  std::vector<PathSegment> segments;
  bool even_odd = true;
  Rect Bounds() const;
};

bool ParsePathData(std::string_view text, PathGeometry* out, std::string* error);

class Path : public Shape {
 public:
  static Ref<Path> Create() { return Ref<Path>(new Path); }
  const PathGeometry& GetData() const { return data_; }
  void SetData(const PathGeometry& g);

 protected:
  Path() : Shape(Stretch::None) {}
  Size MeasureOverride(Size constraint) override;
  void BuildPath(cairo_t* cr) const override;

 private:
  PathGeometry data_;
};

}  // namespace plat::xaml
