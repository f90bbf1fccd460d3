// The element kinds a layout may name and their properties, as one table:
// for each kind its name, its base kind, how to create one, its properties
// with the type of their values, and which property takes its content. The
// layout loader reads nothing but this table.
#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/xaml/object.h"
#include "platform/xaml/types.h"

namespace plat::xaml {

using ObjectList = std::vector<Ref<Object>>;
// A property value, after parsing (or after instantiating the objects of a
// layout).
using Value = std::variant<std::monostate, double, bool, std::u16string, std::string, Color, Thickness, CornerRadius,
                           Point, GridLength, std::vector<Point>, std::vector<double>, Ref<Object>, ObjectList>;

enum class ValueKind : uint8_t {
  Double,        // number; "Auto" is NaN where the property allows it
  Int,           // whole number
  Bool,          // True / False
  Text,          // wide text
  Name,          // narrow text (group names)
  FontFamily,    // a family the font map knows
  Weight,        // a font weight: Normal, Bold, SemiBold... or a number
  Enum,          // one of the names of the property's enumeration
  Color,         // #AARRGGBB, #RRGGBB or a colour name
  Brush,         // a colour, or a brush object / resource
  Thickness,     // 1, 2 or 4 numbers
  CornerRadius,  // 1 or 4 numbers
  Point,         // "x,y"
  GridLength,    // Auto, *, 2*, 100
  Points,        // "x,y x,y ..." or a point collection
  PathData,      // path markup ("M 0,0 L 10,10 Z")
  Doubles,       // "5 5" or a number collection
  ImageSource,   // "#NNN": image NNN of the resource module
  Object,        // an object of the property's object kind (transforms)
  Collection,    // objects added one by one (children, definitions, stops)
  Content,       // a text or one element
};

struct EnumName {
  const char* name;
  int value;
};

struct KindInfo;

struct PropertyDef {
  const char* name;
  ValueKind kind;
  const EnumName* enums;      // Enum: the names, ended by a null name
  const KindInfo* item_kind;  // Object / Collection: what the values must be
  void (*set)(Object* target, const Value& v);
};

struct KindInfo {
  const char* name;
  const KindInfo* base;
  Ref<Object> (*create)();  // null: cannot be named in a layout
  const PropertyDef* props;
  size_t prop_count;
  const char* content;  // the property that takes the content, or null
  bool (*is)(const Object*);
};

// The kind of that name ("Grid", "TextBlock"...), or null.
const KindInfo* FindKind(std::string_view name);
// The property of a kind or of its bases, or null.
const PropertyDef* FindProperty(const KindInfo* kind, std::string_view name);
// The attached properties ("Grid.Row", "Canvas.Left"...), or null.
const PropertyDef* FindAttached(std::string_view owner, std::string_view name);
bool KindIs(const KindInfo* kind, const KindInfo* base);
// The kind info of the user control (embedded classes).
const KindInfo* UserControlKind();
const KindInfo* StyleTargetKind(std::string_view name);

// Parses an attribute text into a value of the property's type; false and a
// message when it is not one.
bool ParseValue(const PropertyDef& def, std::string_view text, Value* out, std::string* error);
bool ParseColor(std::string_view text, Color* out);

}  // namespace plat::xaml
