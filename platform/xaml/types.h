// Plain value types of the runtime: result codes, colours, geometry,
// lengths and the enumerations of the element properties.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace plat::xaml {

// Result codes at the runtime's boundary (the platform's HRESULT values).
using HRESULT = int32_t;
constexpr HRESULT kOk = 0;
constexpr HRESULT kFalse = 1;
// The failure codes have the top bit set, so the cast makes them negative, which is what Failed
// tests. kFalse is positive and therefore counts as success.
constexpr HRESULT kFail = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT kPointer = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT kNotImpl = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT kOutOfMemory = static_cast<HRESULT>(0x8007000Eu);
constexpr bool Succeeded(HRESULT hr) { return hr >= 0; }
constexpr bool Failed(HRESULT hr) { return hr < 0; }

// 0xAARRGGBB, not premultiplied.
struct Color {
  // Zero is fully transparent black.
  uint32_t argb = 0;
  constexpr Color() = default;
  constexpr explicit Color(uint32_t v) : argb(v) {}
  static constexpr Color FromArgb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    // Widens before shifting so the alpha byte cannot run into a sign bit: (0x60, 255, 255, 255)
    // gives 0x60FFFFFF.
    return Color((uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b);
  }
  constexpr uint8_t A() const { return argb >> 24; }
  constexpr uint8_t R() const { return (argb >> 16) & 0xFF; }
  constexpr uint8_t G() const { return (argb >> 8) & 0xFF; }
  constexpr uint8_t B() const { return argb & 0xFF; }
  friend constexpr bool operator==(Color a, Color b) { return a.argb == b.argb; }
};

struct Point {
  float x = 0, y = 0;
  friend bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
};

struct Size {
  float width = 0, height = 0;
  friend bool operator==(Size a, Size b) { return a.width == b.width && a.height == b.height; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  float Right() const { return x + width; }
  float Bottom() const { return y + height; }
  // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
  // on the border of two adjoining rectangles lies in just one of them.
  bool Contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  // Written as a negation so that a NaN size counts as empty, as zero and negative sizes do.
  bool Empty() const { return !(width > 0 && height > 0); }
  friend bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }
};

struct Thickness {
  float left = 0, top = 0, right = 0, bottom = 0;
  constexpr Thickness() = default;
  constexpr explicit Thickness(float all) : left(all), top(all), right(all), bottom(all) {}
  constexpr Thickness(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
  friend bool operator==(const Thickness& a, const Thickness& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
  }
};

struct CornerRadius {
  float top_left = 0, top_right = 0, bottom_right = 0, bottom_left = 0;
  bool IsZero() const { return top_left == 0 && top_right == 0 && bottom_right == 0 && bottom_left == 0; }
  friend bool operator==(const CornerRadius& a, const CornerRadius& b) {
    return a.top_left == b.top_left && a.top_right == b.top_right && a.bottom_right == b.bottom_right &&
           a.bottom_left == b.bottom_left;
  }
};

enum class GridUnit : uint8_t { Auto, Pixel, Star };
// A size with its unit. The default is one star, the same as Star() without an argument; Auto()
// stores 1 as well, so two Auto lengths compare equal.
struct GridLength {
  float value = 1;
  GridUnit unit = GridUnit::Star;
  static GridLength Auto() { return {1, GridUnit::Auto}; }
  static GridLength Pixels(float v) { return {v, GridUnit::Pixel}; }
  static GridLength Star(float w = 1) { return {w, GridUnit::Star}; }
  friend bool operator==(GridLength a, GridLength b) { return a.value == b.value && a.unit == b.unit; }
};

enum class Visibility : uint8_t { Visible = 0, Collapsed = 1 };
enum class HorizontalAlignment : uint8_t { Left, Center, Right, Stretch };
enum class VerticalAlignment : uint8_t { Top, Center, Bottom, Stretch };
enum class Orientation : uint8_t { Vertical, Horizontal };
enum class Stretch : uint8_t { None, Fill, Uniform, UniformToFill };
enum class TextAlignment : uint8_t { Left, Center, Right };
enum class TextWrapping : uint8_t { NoWrap, Wrap };
enum class FontStyle : uint8_t { Normal, Italic };
enum class ClickMode : uint8_t { Release, Press, Hover };
enum class PenLineJoin : uint8_t { Miter, Bevel, Round };
enum class PenLineCap : uint8_t { Flat, Square, Round };
// Font weights as numbers: 400 normal, 600 semi-bold, 700 bold.
using FontWeight = uint16_t;

// NaN stands for "auto". It compares unequal even to itself, so test it with IsAuto and not with
// ==.
constexpr float kAuto = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline bool IsAuto(float v) { return std::isnan(v); }

// A 2-D affine matrix: x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
struct Matrix {
  double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
  static Matrix Translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix Scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // A positive angle turns the x axis towards the y axis, which is clockwise when y points down:
  // at 90 degrees (1, 0) goes to (0, 1).
  static Matrix Rotation(double degrees) {
    const double r = degrees * 3.14159265358979323846 / 180.0;
    const double c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, 0, 0};
  }
  // this, then o.
  Matrix Then(const Matrix& o) const {
    // The order counts. Translation(5, 0).Then(Scaling(2, 2)) takes x = 1 to 12, while scaling
    // first and then moving takes it to 7.
    return {m11 * o.m11 + m12 * o.m21, m11 * o.m12 + m12 * o.m22,      m21 * o.m11 + m22 * o.m21,
            m21 * o.m12 + m22 * o.m22, dx * o.m11 + dy * o.m21 + o.dx, dx * o.m12 + dy * o.m22 + o.dy};
  }
  Point Apply(Point p) const { return {float(m11 * p.x + m21 * p.y + dx), float(m12 * p.x + m22 * p.y + dy)}; }
  // Returns false and leaves *out untouched when the matrix flattens the plane, as a scale of 0
  // does. For x' = 2x + 10 the inverse has m11 = 0.5 and dx = -5, which takes 20 back to 5.
  bool Invert(Matrix* out) const {
    const double det = m11 * m22 - m12 * m21;
    if (det == 0) return false;
    const double i11 = m22 / det, i12 = -m12 / det, i21 = -m21 / det, i22 = m11 / det;
    *out = {i11, i12, i21, i22, -(dx * i11 + dy * i21), -(dx * i12 + dy * i22)};
    return true;
  }
};

// The least and greatest x and y of a rectangle's four corners taken
// through a matrix.
struct CornerExtent {
  float x0, y0, x1, y1;
  // All four corners are needed because a rotation can make any of them the extreme one. A 10 by 4
  // rectangle at the origin turned by 90 degrees spans x from -4 to 0 and y from 0 to 10.
  CornerExtent(const Matrix& m, const Rect& r) {
    const Point c[4] = {m.Apply({r.x, r.y}), m.Apply({r.Right(), r.y}), m.Apply({r.x, r.Bottom()}),
                        m.Apply({r.Right(), r.Bottom()})};
    // Starts from a real corner; starting from zero would stretch the box to the origin.
    x0 = x1 = c[0].x;
    y0 = y1 = c[0].y;
    for (const Point& p : c) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  }
};

}  // namespace plat::xaml
