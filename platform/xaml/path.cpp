/*
 * Turns path markup into segments with absolute points, then measures them and replays them to
 * cairo. ParsePathData fills a PathGeometry, SetData stores a copy of one in the shape, and
 * MeasureOverride and BuildPath both work from that copy.
 */
#include "platform/xaml/path.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/xaml/render_context.h"

namespace plat::xaml {

// Control points count as well as end points, so the box may be larger than the curve: a quad from
// 0,0 by 5,10 to 10,0 gives height 10 though the curve only reaches 5. Without points the result
// is an empty rectangle at the origin.
Rect PathGeometry::Bounds() const {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  for (const PathSegment& s : segments) {
    const int n = s.kind == PathSegment::Cubic   ? 3
                  : s.kind == PathSegment::Quad  ? 2
                  : s.kind == PathSegment::Close ? 0
                                                 : 1;
    for (int i = 0; i < n; i++) {
      const Point p = s.p[i];
      if (!any) {
        x0 = x1 = p.x;
        y0 = y1 = p.y;
        any = true;
      }
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

namespace {

// A cursor over the markup. Separators are skipped before each read and a number ends where it
// stops parsing, so "10,20", "10 20" and "10-20" each hold two numbers.
struct Reader {
  std::string_view s;
  size_t i = 0;
  void Skip() {
    while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == ',')) i++;
  }
  bool AtNumber() {
    Skip();
    return i < s.size() &&
           (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '-' || s[i] == '+' || s[i] == '.');
  }
  bool Number(float* out) {
    Skip();
    // from_chars does not accept a leading plus sign.
    if (i < s.size() && s[i] == '+') i++;
    double d;
    auto r = std::from_chars(s.data() + i, s.data() + s.size(), d);
    if (r.ec != std::errc()) return false;
    i = static_cast<size_t>(r.ptr - s.data());
    *out = static_cast<float>(d);
    return true;
  }
  bool Pt(Point* p) { return Number(&p->x) && Number(&p->y); }
};

}  // namespace

// Stops at the first problem with false and *error set; out then holds the segments read so far.
// "M 0,0 10,10 h 5" gives a move to 0,0 and lines to 10,10 and 15,10.
bool ParsePathData(std::string_view text, PathGeometry* out, std::string* error) {
  out->segments.clear();
  out->even_odd = true;
  Reader r{text};
  Point cur{0, 0}, start{0, 0};
  char cmd = 0;
  r.Skip();
  if (r.i + 1 < text.size() && text[r.i] == 'F' && (text[r.i + 1] == '0' || text[r.i + 1] == '1')) {
    out->even_odd = text[r.i + 1] == '0';
    r.i += 2;
  }
  for (;;) {
    r.Skip();
    if (r.i >= text.size()) break;
    // Without a new letter the last command is repeated, so "L 1,1 2,2" is two lines.
    if (std::isalpha(static_cast<unsigned char>(text[r.i]))) {
      cmd = text[r.i++];
    } else if (!cmd) {
      *error = "path data must start with a command";
      return false;
    }
    const bool rel = std::islower(static_cast<unsigned char>(cmd));
    auto abs = [&](Point p) { return rel ? Point{cur.x + p.x, cur.y + p.y} : p; };
    PathSegment seg{};
    // Inside the switch, continue goes on after a finished segment, while break leads to the bad
    // numbers error below it.
    switch (std::toupper(static_cast<unsigned char>(cmd))) {
      case 'M': {
        Point p;
        if (!r.Pt(&p)) break;
        cur = start = abs(p);
        out->segments.push_back({PathSegment::Move, {cur}});
        cmd = rel ? 'l' : 'L';  // further pairs are lines
        continue;
      }
      case 'L': {
        Point p;
        if (!r.Pt(&p)) break;
        cur = abs(p);
        out->segments.push_back({PathSegment::Line, {cur}});
        continue;
      }
      case 'H':
      case 'V': {  // a line along one axis
        float d;
        if (!r.Number(&d)) break;
        float& axis = std::toupper(static_cast<unsigned char>(cmd)) == 'H' ? cur.x : cur.y;
        axis = rel ? axis + d : d;
        out->segments.push_back({PathSegment::Line, {cur}});
        continue;
      }
      case 'C': {
        Point a, b, c;
        if (!r.Pt(&a) || !r.Pt(&b) || !r.Pt(&c)) break;
        // The points are all resolved before cur moves, so relative ones count from the start of
        // the curve, not from each other.
        seg = {PathSegment::Cubic, {abs(a), abs(b), abs(c)}};
        cur = seg.p[2];
        out->segments.push_back(seg);
        continue;
      }
      case 'Q': {
        Point a, b;
        if (!r.Pt(&a) || !r.Pt(&b)) break;
        seg = {PathSegment::Quad, {abs(a), abs(b)}};
        cur = seg.p[1];
        out->segments.push_back(seg);
        continue;
      }
      case 'Z':
        out->segments.push_back({PathSegment::Close, {}});
        // Closing returns to the start of the figure, which is where a following relative command
        // counts from. With cmd cleared, a number straight after Z is an error.
        cur = start;
        cmd = 0;
        continue;
      default: *error = std::string("unsupported path command '") + cmd + "'"; return false;
    }
    *error = std::string("bad numbers after path command '") + cmd + "'";
    return false;
  }
  // Also rejects empty text.
  if (out->segments.empty() || out->segments.front().kind != PathSegment::Move) {
    *error = "path data must start with M";
    return false;
  }
  return true;
}

void Path::SetData(const PathGeometry& g) {
  data_ = g;
  InvalidateMeasure();
  InvalidateVisual();
}

// The size reaches from the origin to the far edges, since the figure is not moved to 0,0: one
// spanning 10,10 to 30,20 with a stroke of 2 asks for 31 by 21. Parts at negative coordinates add
// nothing.
Size Path::MeasureOverride(Size) {
  if (data_.segments.empty()) return Size{};
  const Rect b = data_.Bounds();
  const float t = GetStroke() ? GetStrokeThickness() / 2 : 0;
  return Size{std::max(0.0f, b.Right()) + t, std::max(0.0f, b.Bottom()) + t};
}

void Path::BuildPath(cairo_t* cr) const {
  cairo_set_fill_rule(cr, data_.even_odd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  Point cur{0, 0};
  for (const PathSegment& s : data_.segments) {
    switch (s.kind) {
      case PathSegment::Move:
        cairo_move_to(cr, s.p[0].x, s.p[0].y);
        cur = s.p[0];
        break;
      case PathSegment::Line:
        cairo_line_to(cr, s.p[0].x, s.p[0].y);
        cur = s.p[0];
        break;
      case PathSegment::Cubic:
        cairo_curve_to(cr, s.p[0].x, s.p[0].y, s.p[1].x, s.p[1].y, s.p[2].x, s.p[2].y);
        cur = s.p[2];
        break;
      case PathSegment::Quad: {
        // The cubic with the same curve.
        const Point c1{cur.x + 2.0f / 3 * (s.p[0].x - cur.x), cur.y + 2.0f / 3 * (s.p[0].y - cur.y)};
        // Cairo has no quadratic curve. Each cubic control point lies two thirds of the way from
        // an end to the quad's control point: 0,0 by 3,3 to 6,0 gives 2,2 and 4,2.
        const Point c2{s.p[1].x + 2.0f / 3 * (s.p[0].x - s.p[1].x), s.p[1].y + 2.0f / 3 * (s.p[0].y - s.p[1].y)};
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, s.p[1].x, s.p[1].y);
        cur = s.p[1];
        break;
      }
      case PathSegment::Close: cairo_close_path(cr); break;
    }
  }
}

}  // namespace plat::xaml
