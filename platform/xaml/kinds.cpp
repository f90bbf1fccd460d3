/*
 * Maps the type and property names of a XAML layout to factories and setters for the UI objects,
 * and turns attribute text into typed values. Each kind is a constant KindInfo that links to its
 * base kind and to a table of its own properties, so a lookup starts at the object's kind and
 * climbs the chain. A caller finds a kind, creates the object, finds the property, has ParseValue
 * turn the text into a Value, then runs the property's setter with it. Setter and parser have to
 * agree on which type a ValueKind is stored as. The tables are constant, so lookups share no
 * changing state.
 */
#include "platform/xaml/kinds.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/os/codepage.h"
#include "platform/xaml/border.h"
#include "platform/xaml/brush.h"
#include "platform/xaml/button.h"
#include "platform/xaml/canvas.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/collections.h"
#include "platform/xaml/detail/text.h"
#include "platform/xaml/ellipse.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image.h"
#include "platform/xaml/line.h"
#include "platform/xaml/list_box.h"
#include "platform/xaml/path.h"
#include "platform/xaml/polygon.h"
#include "platform/xaml/polyline.h"
#include "platform/xaml/progress_bar.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/repeat_button.h"
#include "platform/xaml/slider.h"
#include "platform/xaml/stack_panel.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_box.h"
#include "platform/xaml/transform.h"
#include "platform/xaml/user_control.h"

namespace plat::xaml {

namespace {

// ---- value helpers for the setters ----
double D(const Value& v) { return std::get<double>(v); }
// The helpers that use std::get throw std::bad_variant_access when the Value holds another type,
// so the kind in a property entry has to match what its setter reads.
float F(const Value& v) { return static_cast<float>(std::get<double>(v)); }
// Whole numbers travel as double, because ParseValue stores Int and Enum values that way. It
// refuses text with a fraction, so "2.5" does not get here from an Int property.
int I(const Value& v) { return static_cast<int>(std::get<double>(v)); }
bool B(const Value& v) { return std::get<bool>(v); }
// Path markup is parsed when the layout is compiled and kept as text.
PathGeometry Geo(const Value& v) {
  // The error text is dropped: ParseValue already ran the same parser over the string and reported
  // any mistake before storing it.
  PathGeometry g;
  std::string err;
  ParsePathData(std::get<std::string>(v), &g, &err);
  return g;
}
// Returns a reference into the Value, as N does, so the result must not outlive the Value.
const std::u16string& T(const Value& v) { return std::get<std::u16string>(v); }
const std::string& N(const Value& v) { return std::get<std::string>(v); }
Thickness Th(const Value& v) { return std::get<Thickness>(v); }
template <class E>
E En(const Value& v) {
  // The number from an EnumName table is cast straight to the enum type, so the tables below must
  // use the same numbers as the enumerators of E.
  return static_cast<E>(static_cast<int>(std::get<double>(v)));
}
// A brush comes either from colour text, which makes a new SolidColorBrush on each call, or from
// an object already built. An object that is not a brush, or any other type of value, gives null.
// Setters pass Br(v).get(), and that temporary Ref ends with the statement, so whoever keeps the
// brush needs a reference of its own.
Ref<Brush> Br(const Value& v) {
  if (auto* c = std::get_if<Color>(&v)) return SolidColorBrush::Create(*c);
  if (auto* o = std::get_if<Ref<Object>>(&v)) return Ref<Brush>(dynamic_cast<Brush*>(o->get()));
  return nullptr;
}
// The pointer is borrowed from the Ref inside the Value and carries no ownership. It is null when
// the Value holds no object or one of another type.
template <class X>
X* Ob(const Value& v) {
  if (auto* o = std::get_if<Ref<Object>>(&v)) return dynamic_cast<X*>(o->get());
  return nullptr;
}
// Falls back to one shared empty list, so the loops in the collection setters simply run zero
// times when the Value is not a list.
const ObjectList& L(const Value& v) {
  static const ObjectList empty;
  auto* l = std::get_if<ObjectList>(&v);
  return l ? *l : empty;
}
// Number lists from text are copied into a new collection. Otherwise the Value may hold a ready
// collection object, which is then shared and not copied; anything else gives a null Ref.
Ref<PointCollection> Pts(const Value& v) {
  if (auto* p = std::get_if<std::vector<Point>>(&v)) {
    Ref<PointCollection> c = PointCollection::Create();
    c->Assign(*p);
    return c;
  }
  return Ref<PointCollection>(Ob<PointCollection>(v));
}
// Works like Pts, for plain numbers such as a dash pattern.
Ref<DoubleCollection> Dbl(const Value& v) {
  if (auto* p = std::get_if<std::vector<double>>(&v)) {
    Ref<DoubleCollection> c = DoubleCollection::Create();
    c->Assign(*p);
    return c;
  }
  return Ref<DoubleCollection>(Ob<DoubleCollection>(v));
}
// Content can be text, a list or a single object, and the type held by the Value decides. From a
// list just the first entry is used, and an empty list leaves the present content as it is. A
// Value of any other type clears the content.
void SetContent(ContentControl* c, const Value& v) {
  if (auto* t = std::get_if<std::u16string>(&v)) {
    c->SetContentText(*t);
  } else if (auto* l = std::get_if<ObjectList>(&v)) {
    if (!l->empty()) c->SetContentElement(dynamic_cast<UIElement*>(l->front().get()));
  } else if (auto* o = std::get_if<Ref<Object>>(&v)) {
    c->SetContentElement(dynamic_cast<UIElement*>(o->get()));
  } else {
    c->ClearContent();
  }
}
// For parents that hold one child: takes the first entry of a list, or the object itself. An empty
// list or an object that is not a UIElement gives null.
UIElement* FirstElement(const Value& v) {
  if (auto* l = std::get_if<ObjectList>(&v)) return l->empty() ? nullptr : dynamic_cast<UIElement*>(l->front().get());
  return Ob<UIElement>(v);
}

// Stored in each KindInfo as its run-time type test. Derived objects pass too, so Is<Panel> is
// true for a Grid.
template <class X>
bool Is(const Object* o) {
  return dynamic_cast<const X*>(o) != nullptr;
}
// The Ref from Create lives until the return expression is finished, so the new object stays held
// while the Ref<Object> is made from its raw pointer.
template <class X>
Ref<Object> Make() {
  return Ref<Object>(X::Create().get());
}

// Builds one PropertyDef: name, value kind, enum table, item kind and a setter without captures.
// The static_cast is unchecked, so the setter may only run on an object that really is a cls,
// which holds when the property was found through that object's own kind. The body is a single
// macro argument, so it must have no comma outside parentheses.
#define PROP(cls, name, kind, body)                                          \
  {                                                                          \
    name, ValueKind::kind, nullptr, nullptr, [](Object* o, const Value& v) { \
      auto* e = static_cast<cls*>(o);                                        \
      (void)v;                                                               \
      body;                                                                  \
    }                                                                        \
  }
// Same layout with the kind fixed to Enum, plus the name table that ParseValue searches for this
// property.
#define PROP_ENUM(cls, name, table, body)                                  \
  {                                                                        \
    name, ValueKind::Enum, table, nullptr, [](Object* o, const Value& v) { \
      auto* e = static_cast<cls*>(o);                                      \
      (void)v;                                                             \
      body;                                                                \
    }                                                                      \
  }
// Also records the kind of object that belongs in the property, for example kTransformKind for
// RenderTransform.
#define PROP_OBJ(cls, name, kind, item, body)                             \
  {                                                                       \
    name, ValueKind::kind, nullptr, item, [](Object* o, const Value& v) { \
      auto* e = static_cast<cls*>(o);                                     \
      (void)v;                                                            \
      body;                                                               \
    }                                                                     \
  }
// Lets a layout name a property that has no effect here. The text still goes by its kind, so
// TabIndex="abc" is refused by ParseValue while TabIndex="3" is accepted and does nothing.
#define IGNORED(name, kind)                                               \
  {                                                                       \
    name, ValueKind::kind, nullptr, nullptr, [](Object*, const Value&) {} \
  }
#define IGNORED_ENUM(name, table)                                       \
  {                                                                     \
    name, ValueKind::Enum, table, nullptr, [](Object*, const Value&) {} \
  }
// Needs a real array. Given a pointer it would compile and yield a wrong count.
#define COUNT(a) (sizeof(a) / sizeof(a[0]))

// ---- enumerations ----
const EnumName kVisibility[] = {{"Visible", 0}, {"Collapsed", 1}, {nullptr, 0}};
// Each of these tables must end with a null name, since ParseValue walks them without a count.
const EnumName kHAlign[] = {{"Left", 0}, {"Center", 1}, {"Right", 2}, {"Stretch", 3}, {nullptr, 0}};
const EnumName kVAlign[] = {{"Top", 0}, {"Center", 1}, {"Bottom", 2}, {"Stretch", 3}, {nullptr, 0}};
const EnumName kOrientation[] = {{"Vertical", 0}, {"Horizontal", 1}, {nullptr, 0}};
const EnumName kStretch[] = {{"None", 0}, {"Fill", 1}, {"Uniform", 2}, {"UniformToFill", 3}, {nullptr, 0}};
const EnumName kTextAlign[] = {{"Left", 0}, {"Center", 1}, {"Right", 2}, {nullptr, 0}};
const EnumName kWrap[] = {{"NoWrap", 0}, {"Wrap", 1}, {nullptr, 0}};
// Oblique shares the number of Italic, so both texts set the same style.
const EnumName kFontStyle[] = {{"Normal", 0}, {"Italic", 1}, {"Oblique", 1}, {nullptr, 0}};
// Not cast to an enum: the TextBlock setter compares the number with 1 to switch the underline on.
const EnumName kDecorations[] = {{"None", 0}, {"Underline", 1}, {nullptr, 0}};
const EnumName kClickMode[] = {{"Release", 0}, {"Press", 1}, {"Hover", 2}, {nullptr, 0}};
const EnumName kJoin[] = {{"Miter", 0}, {"Bevel", 1}, {"Round", 2}, {nullptr, 0}};
// Triangle has the same number as Square and is drawn with that cap.
const EnumName kCap[] = {{"Flat", 0}, {"Square", 1}, {"Round", 2}, {"Triangle", 1}, {nullptr, 0}};
const EnumName kFillRule[] = {{"EvenOdd", 0}, {"Nonzero", 1}, {nullptr, 0}};
const EnumName kTrimming[] = {{"None", 0}, {"WordEllipsis", 1}, {"CharacterEllipsis", 2}, {nullptr, 0}};

// ---- the kinds ----
extern const KindInfo kObjectKind, kUIElementKind, kFrameworkElementKind, kPanelKind, kGridKind, kStackPanelKind,
    kCanvasKind, kBorderKind, kControlKind, kContentControlKind, kButtonBaseKind, kButtonKind, kRepeatButtonKind,
    kToggleButtonKind, kCheckBoxKind, kRadioButtonKind, kTextBlockKind, kTextBoxKind, kImageKind, kShapeKind,
    kRectangleKind, kEllipseKind, kLineKind, kPolylineKind, kPolygonKind, kPathKind, kRangeBaseKind, kSliderKind,
    kProgressBarKind, kListBoxKind, kListBoxItemKind, kUserControlKind, kRowDefinitionKind, kColumnDefinitionKind,
    kBrushKind, kSolidColorBrushKind, kLinearGradientBrushKind, kGradientStopKind, kTransformKind, kRotateTransformKind,
    kScaleTransformKind, kTranslateTransformKind, kTransformGroupKind;

// These entries are inherited by every element kind through the base links. RenderTransform points
// at a kind defined further down, which is why the kinds are declared before the tables.
const PropertyDef kUIElementProps[] = {
    PROP_ENUM(UIElement, "Visibility", kVisibility, e->SetVisibility(En<Visibility>(v))),
    PROP(UIElement, "Opacity", Double, e->SetOpacity(F(v))),
    PROP(UIElement, "IsHitTestVisible", Bool, e->SetIsHitTestVisible(B(v))),
    PROP_OBJ(UIElement, "RenderTransform", Object, &kTransformKind, e->SetRenderTransform(Ob<Transform>(v))),
    PROP(UIElement, "RenderTransformOrigin", Point, e->SetRenderTransformOrigin(std::get<Point>(v))),
    IGNORED("UseLayoutRounding", Bool),
};

// Sizes can be given as "Auto", which ParseValue turns into kAuto for properties of kind Double.
// Tag takes whole numbers, not free text.
const PropertyDef kFrameworkElementProps[] = {
    PROP(FrameworkElement, "Width", Double, e->SetWidth(F(v))),
    PROP(FrameworkElement, "Height", Double, e->SetHeight(F(v))),
    PROP(FrameworkElement, "MinWidth", Double, e->SetMinWidth(F(v))),
    PROP(FrameworkElement, "MinHeight", Double, e->SetMinHeight(F(v))),
    PROP(FrameworkElement, "MaxWidth", Double, e->SetMaxWidth(F(v))),
    PROP(FrameworkElement, "MaxHeight", Double, e->SetMaxHeight(F(v))),
    PROP(FrameworkElement, "Margin", Thickness, e->SetMargin(Th(v))),
    PROP_ENUM(FrameworkElement, "HorizontalAlignment", kHAlign, e->SetHorizontalAlignment(En<HorizontalAlignment>(v))),
    PROP_ENUM(FrameworkElement, "VerticalAlignment", kVAlign, e->SetVerticalAlignment(En<VerticalAlignment>(v))),
    PROP(FrameworkElement, "Tag", Int, e->SetTag(I(v))),
};

// Properties named after the parent that reads them but stored on the child, which must be a
// FrameworkElement. No KindInfo refers to this table, so FindProperty does not see it;
// FindAttached does. Every name needs the form owner, dot, property.
const PropertyDef kAttachedProps[] = {
    PROP(FrameworkElement, "Grid.Row", Int, e->SetGridRow(I(v))),
    PROP(FrameworkElement, "Grid.Column", Int, e->SetGridColumn(I(v))),
    PROP(FrameworkElement, "Grid.RowSpan", Int, e->SetGridRowSpan(I(v))),
    PROP(FrameworkElement, "Grid.ColumnSpan", Int, e->SetGridColumnSpan(I(v))),
    PROP(FrameworkElement, "Canvas.Left", Double, e->SetCanvasLeft(F(v))),
    PROP(FrameworkElement, "Canvas.Top", Double, e->SetCanvasTop(F(v))),
    PROP(FrameworkElement, "Canvas.ZIndex", Int, e->SetZIndex(I(v))),
};

// Children are appended to those already there, so running the setter twice with one list adds its
// entries twice. Grid, StackPanel and Canvas get both properties through their base kind.
const PropertyDef kPanelProps[] = {
    PROP(Panel, "Background", Brush, e->SetBackground(Br(v).get())),
    PROP_OBJ(Panel, "Children", Collection, &kUIElementKind,
             for (auto& c
                  : L(v)) e->Children()
                 .Add(dynamic_cast<UIElement*>(c.get()))),
};

// As with a panel's children, definitions are added in list order and earlier ones stay.
const PropertyDef kGridProps[] = {
    PROP_OBJ(Grid, "RowDefinitions", Collection, &kRowDefinitionKind,
             for (auto& c
                  : L(v)) e->RowDefinitions()
                 .Add(dynamic_cast<RowDefinition*>(c.get()))),
    PROP_OBJ(Grid, "ColumnDefinitions", Collection, &kColumnDefinitionKind,
             for (auto& c
                  : L(v)) e->ColumnDefinitions()
                 .Add(dynamic_cast<ColumnDefinition*>(c.get()))),
    IGNORED("ShowGridLines", Bool),
};

// Height is a GridLength and so takes "Auto", "2*" or "40", while the limits are plain numbers.
// Column widths below follow the same split.
const PropertyDef kRowDefinitionProps[] = {
    PROP(RowDefinition, "Height", GridLength, e->SetHeight(std::get<GridLength>(v))),
    PROP(RowDefinition, "MinHeight", Double, e->SetMin(F(v))),
    PROP(RowDefinition, "MaxHeight", Double, e->SetMax(F(v))),
};
const PropertyDef kColumnDefinitionProps[] = {
    PROP(ColumnDefinition, "Width", GridLength, e->SetWidth(std::get<GridLength>(v))),
    PROP(ColumnDefinition, "MinWidth", Double, e->SetMin(F(v))),
    PROP(ColumnDefinition, "MaxWidth", Double, e->SetMax(F(v))),
};

const PropertyDef kStackPanelProps[] = {
    PROP_ENUM(StackPanel, "Orientation", kOrientation, e->SetOrientation(En<Orientation>(v))),
};

// A border has one child, so of a list given to Child just the first entry is used.
const PropertyDef kBorderProps[] = {
    PROP(Border, "Background", Brush, e->SetBackground(Br(v).get())),
    PROP(Border, "BorderBrush", Brush, e->SetBorderBrush(Br(v).get())),
    PROP(Border, "BorderThickness", Thickness, e->SetBorderThickness(Th(v))),
    PROP(Border, "CornerRadius", CornerRadius, e->SetCornerRadius(std::get<CornerRadius>(v))),
    PROP(Border, "Padding", Thickness, e->SetPadding(Th(v))),
    PROP_OBJ(Border, "Child", Collection, &kUIElementKind, e->SetChild(FirstElement(v))),
};

// The content alignments use the same name tables as the element's own alignment, so the two
// enums' numbers must stay in step with one table.
const PropertyDef kControlProps[] = {
    PROP(Control, "IsEnabled", Bool, e->SetIsEnabled(B(v))),
    PROP(Control, "Background", Brush, e->SetBackground(Br(v).get())),
    PROP(Control, "Foreground", Brush, e->SetForeground(Br(v).get())),
    PROP(Control, "BorderBrush", Brush, e->SetBorderBrush(Br(v).get())),
    PROP(Control, "BorderThickness", Thickness, e->SetBorderThickness(Th(v))),
    PROP(Control, "Padding", Thickness, e->SetPadding(Th(v))),
    PROP_ENUM(Control, "HorizontalContentAlignment", kHAlign,
              e->SetHorizontalContentAlignment(En<HorizontalAlignment>(v))),
    PROP_ENUM(Control, "VerticalContentAlignment", kVAlign, e->SetVerticalContentAlignment(En<VerticalAlignment>(v))),
    PROP(Control, "FontFamily", FontFamily, e->SetFontFamily(N(v))),
    PROP(Control, "FontSize", Double, e->SetFontSize(F(v))),
    PROP(Control, "FontWeight", Weight, e->SetFontWeight(static_cast<FontWeight>(D(v)))),
    PROP_ENUM(Control, "FontStyle", kFontStyle, e->SetFontStyle(En<FontStyle>(v))),
    PROP(Control, "CornerRadius", CornerRadius, e->SetCornerRadius(std::get<CornerRadius>(v))),
    IGNORED("IsTabStop", Bool),
    IGNORED("TabIndex", Int),
};

// The kind Content, unlike Collection, also accepts text in ParseValue. SetContent then chooses
// between text and element.
const PropertyDef kContentControlProps[] = {
    PROP_OBJ(ContentControl, "Content", Content, &kUIElementKind, SetContent(e, v)),
};
const PropertyDef kButtonBaseProps[] = {
    PROP_ENUM(ButtonBase, "ClickMode", kClickMode, e->SetClickMode(En<ClickMode>(v))),
};
// Negative numbers are raised before the cast to unsigned, where they would wrap to huge times: a
// Delay of -5 becomes 0. Interval is kept at 1 or more.
const PropertyDef kRepeatButtonProps[] = {
    PROP(RepeatButton, "Delay", Int, e->SetDelay(static_cast<uint32_t>(std::max(0, I(v))))),
    PROP(RepeatButton, "Interval", Int, e->SetInterval(static_cast<uint32_t>(std::max(1, I(v))))),
};
const PropertyDef kToggleButtonProps[] = {
    PROP(ToggleButton, "IsChecked", Bool, e->SetIsChecked(B(v))),
    IGNORED("IsThreeState", Bool),
};
const PropertyDef kRadioButtonProps[] = {
    PROP(RadioButton, "GroupName", Name, e->SetGroupName(N(v))),
};

const PropertyDef kTextBlockProps[] = {
    PROP(TextBlock, "Text", Text, e->SetText(T(v))),
    PROP(TextBlock, "Foreground", Brush, e->SetForeground(Br(v).get())),
    PROP(TextBlock, "Background", Brush, e->SetBackground(Br(v).get())),
    PROP(TextBlock, "FontFamily", FontFamily, e->SetFontFamily(N(v))),
    PROP(TextBlock, "FontSize", Double, e->SetFontSize(F(v))),
    PROP(TextBlock, "FontWeight", Weight, e->SetFontWeight(static_cast<FontWeight>(D(v)))),
    PROP_ENUM(TextBlock, "FontStyle", kFontStyle, e->SetFontStyle(En<FontStyle>(v))),
    PROP_ENUM(TextBlock, "TextAlignment", kTextAlign, e->SetTextAlignment(En<TextAlignment>(v))),
    PROP_ENUM(TextBlock, "TextWrapping", kWrap, e->SetTextWrapping(En<TextWrapping>(v))),
    PROP_ENUM(TextBlock, "TextDecorations", kDecorations, e->SetUnderline(I(v) == 1)),
    PROP(TextBlock, "Padding", Thickness, e->SetPadding(Th(v))),
    IGNORED_ENUM("TextTrimming", kTrimming),
};

// MaxLength is raised to 0 before the cast, since -1 as size_t would be an enormous limit.
const PropertyDef kTextBoxProps[] = {
    PROP(TextBox, "Text", Text, e->SetText(T(v))),
    PROP(TextBox, "MaxLength", Int, e->SetMaxLength(static_cast<size_t>(std::max(0, I(v))))),
    PROP(TextBox, "IsReadOnly", Bool, e->SetIsReadOnly(B(v))),
    PROP_ENUM(TextBox, "TextAlignment", kTextAlign, e->SetTextAlignment(En<TextAlignment>(v))),
    IGNORED_ENUM("TextWrapping", kWrap),
    IGNORED("AcceptsReturn", Bool),
};

// Source takes an ImageSource object. ParseValue refuses text for it, so a file name has to be
// made into an object before the setter runs.
const PropertyDef kImageProps[] = {
    PROP(Image, "Source", ImageSource, e->SetSource(Ob<ImageSource>(v))),
    PROP_ENUM(Image, "Stretch", kStretch, e->SetStretch(En<Stretch>(v))),
};

// Both line cap names call the same setter, so the one applied last counts for the whole stroke.
const PropertyDef kShapeProps[] = {
    PROP(Shape, "Fill", Brush, e->SetFill(Br(v).get())),
    PROP(Shape, "Stroke", Brush, e->SetStroke(Br(v).get())),
    PROP(Shape, "StrokeThickness", Double, e->SetStrokeThickness(F(v))),
    PROP(Shape, "StrokeDashArray", Doubles, e->SetStrokeDashArray(Dbl(v).get())),
    PROP(Shape, "StrokeDashOffset", Double, e->SetStrokeDashOffset(F(v))),
    PROP_ENUM(Shape, "StrokeLineJoin", kJoin, e->SetStrokeLineJoin(En<PenLineJoin>(v))),
    PROP_ENUM(Shape, "StrokeStartLineCap", kCap, e->SetStrokeLineCap(En<PenLineCap>(v))),
    PROP_ENUM(Shape, "StrokeEndLineCap", kCap, e->SetStrokeLineCap(En<PenLineCap>(v))),
    PROP_ENUM(Shape, "Stretch", kStretch, e->SetStretch(En<Stretch>(v))),
};
const PropertyDef kRectangleProps[] = {
    PROP(Rectangle, "RadiusX", Double, e->SetRadiusX(F(v))),
    PROP(Rectangle, "RadiusY", Double, e->SetRadiusY(F(v))),
};
const PropertyDef kLineProps[] = {
    PROP(Line, "X1", Double, e->SetX1(F(v))),
    PROP(Line, "Y1", Double, e->SetY1(F(v))),
    PROP(Line, "X2", Double, e->SetX2(F(v))),
    PROP(Line, "Y2", Double, e->SetY2(F(v))),
};
// Shared by Polyline and Polygon, whose classes must both derive from PointsShape for the cast in
// the setter to hold.
const PropertyDef kPointsProps[] = {
    PROP(PointsShape, "Points", Points, e->SetPoints(Pts(v).get())),
    IGNORED_ENUM("FillRule", kFillRule),
};

// The Value keeps the path as text, so Geo parses it afresh each time the setter runs.
const PropertyDef kPathProps[] = {
    PROP(Path, "Data", PathData, e->SetData(Geo(v))),
};

// Range values stay double all the way, unlike the element sizes, which are narrowed to float.
const PropertyDef kRangeBaseProps[] = {
    PROP(RangeBase, "Minimum", Double, e->SetMinimum(D(v))),
    PROP(RangeBase, "Maximum", Double, e->SetMaximum(D(v))),
    PROP(RangeBase, "Value", Double, e->SetValue(D(v))),
    PROP(RangeBase, "SmallChange", Double, e->SetSmallChange(D(v))),
    PROP(RangeBase, "LargeChange", Double, e->SetLargeChange(D(v))),
};
const PropertyDef kSliderProps[] = {
    PROP_ENUM(Slider, "Orientation", kOrientation, e->SetOrientation(En<Orientation>(v))),
};
const PropertyDef kProgressBarProps[] = {
    IGNORED("IsIndeterminate", Bool),
};
const PropertyDef kListBoxProps[] = {
    PROP_OBJ(ListBox, "Items", Collection, &kUIElementKind,
             for (auto& c
                  : L(v)) e->AddElement(dynamic_cast<UIElement*>(c.get()))),
    PROP(ListBox, "SelectedIndex", Int, e->SetSelectedIndex(I(v))),
};
// Declared as Collection, so text is refused here although the Content of a ContentControl accepts
// it. The two do not clash, because UserControl's kind is based on Control and not on
// ContentControl.
const PropertyDef kUserControlProps[] = {
    PROP_OBJ(UserControl, "Content", Collection, &kUIElementKind, e->SetContent(FirstElement(v))),
};

const PropertyDef kBrushProps[] = {
    PROP(Brush, "Opacity", Double, e->SetOpacity(F(v))),
};
const PropertyDef kSolidColorBrushProps[] = {
    PROP(SolidColorBrush, "Color", Color, e->SetColor(std::get<Color>(v))),
};
// Each stop arrives wrapped in an object, and the plain stop inside is what goes to the brush.
// Entries that are not gradient stops are skipped.
const PropertyDef kLinearGradientBrushProps[] = {
    PROP(LinearGradientBrush, "StartPoint", Point, e->SetStartPoint(std::get<Point>(v))),
    PROP(LinearGradientBrush, "EndPoint", Point, e->SetEndPoint(std::get<Point>(v))),
    PROP_OBJ(LinearGradientBrush, "GradientStops", Collection, &kGradientStopKind,
             for (auto& c
                  : L(v)) if (auto* s = dynamic_cast<GradientStopObject*>(c.get())) e->AddStop(s->stop)),
};
// GradientStopObject exposes its stop, so these setters write the fields directly.
const PropertyDef kGradientStopProps[] = {
    PROP(GradientStopObject, "Color", Color, e->stop.color = std::get<Color>(v)),
    PROP(GradientStopObject, "Offset", Double, e->stop.offset = F(v)),
};
const PropertyDef kRotateProps[] = {
    PROP(RotateTransform, "Angle", Double, e->SetAngle(D(v))),
    PROP(RotateTransform, "CenterX", Double, e->SetCenterX(D(v))),
    PROP(RotateTransform, "CenterY", Double, e->SetCenterY(D(v))),
};
const PropertyDef kScaleProps[] = {
    PROP(ScaleTransform, "ScaleX", Double, e->SetScaleX(D(v))),
    PROP(ScaleTransform, "ScaleY", Double, e->SetScaleY(D(v))),
    PROP(ScaleTransform, "CenterX", Double, e->SetCenterX(D(v))),
    PROP(ScaleTransform, "CenterY", Double, e->SetCenterY(D(v))),
};
const PropertyDef kTranslateProps[] = {
    PROP(TranslateTransform, "X", Double, e->SetX(D(v))),
    PROP(TranslateTransform, "Y", Double, e->SetY(D(v))),
};
// Transforms are added in the order of the list. That order matters, since rotating and then
// moving differs from moving and then rotating.
const PropertyDef kTransformGroupProps[] = {
    PROP_OBJ(TransformGroup, "Children", Collection, &kTransformKind,
             for (auto& c
                  : L(v)) e->Add(dynamic_cast<Transform*>(c.get()))),
};

// These plain functions do the same as Make<X> for the types they name.
Ref<Object> MakeGradientStop() { return Ref<Object>(GradientStopObject::Create().get()); }
Ref<Object> MakeRow() { return Ref<Object>(RowDefinition::Create().get()); }
Ref<Object> MakeColumn() { return Ref<Object>(ColumnDefinition::Create().get()); }
Ref<Object> MakeSolid() { return Ref<Object>(SolidColorBrush::Create().get()); }
Ref<Object> MakeRotate() { return Ref<Object>(RotateTransform::Create().get()); }
Ref<Object> MakeScale() { return Ref<Object>(ScaleTransform::Create().get()); }
Ref<Object> MakeTranslate() { return Ref<Object>(TranslateTransform::Create().get()); }

// The property count comes from the array itself, so new entries need no other change. The content
// argument is a property name that may be defined higher up the chain: "Content" of Button is
// found in kContentControlProps.
#define KIND(var, name, base, create, props, content, cls) \
  const KindInfo var = {name, base, create, props, COUNT(props), content, &Is<cls>};
// For kinds that add no properties of their own. The count is written as 0 because COUNT cannot
// measure a null pointer.
#define KIND0(var, name, base, create, content, cls) \
  const KindInfo var = {name, base, create, nullptr, 0, content, &Is<cls>};

// The base pointers must follow the C++ inheritance, because FindProperty hands out a base kind's
// setter and that setter casts without a check. A null create function marks a kind that cannot be
// made from a layout, such as Panel or Shape. kObjectKind ends every chain with its null base and
// is left out of kAllKinds, so it cannot be found by name.
KIND0(kObjectKind, "Object", nullptr, nullptr, nullptr, Object)
KIND(kUIElementKind, "UIElement", &kObjectKind, nullptr, kUIElementProps, nullptr, UIElement)
KIND(kFrameworkElementKind, "FrameworkElement", &kUIElementKind, nullptr, kFrameworkElementProps, nullptr,
     FrameworkElement)
KIND(kPanelKind, "Panel", &kFrameworkElementKind, nullptr, kPanelProps, "Children", Panel)
KIND(kGridKind, "Grid", &kPanelKind, &Make<Grid>, kGridProps, "Children", Grid)
KIND(kStackPanelKind, "StackPanel", &kPanelKind, &Make<StackPanel>, kStackPanelProps, "Children", StackPanel)
KIND0(kCanvasKind, "Canvas", &kPanelKind, &Make<Canvas>, "Children", Canvas)
KIND(kBorderKind, "Border", &kFrameworkElementKind, &Make<Border>, kBorderProps, "Child", Border)
KIND(kControlKind, "Control", &kFrameworkElementKind, nullptr, kControlProps, nullptr, Control)
KIND(kContentControlKind, "ContentControl", &kControlKind, &Make<ContentControl>, kContentControlProps, "Content",
     ContentControl)
KIND(kButtonBaseKind, "ButtonBase", &kContentControlKind, nullptr, kButtonBaseProps, "Content", ButtonBase)
KIND0(kButtonKind, "Button", &kButtonBaseKind, &Make<Button>, "Content", Button)
KIND(kRepeatButtonKind, "RepeatButton", &kButtonBaseKind, &Make<RepeatButton>, kRepeatButtonProps, "Content",
     RepeatButton)
KIND(kToggleButtonKind, "ToggleButton", &kButtonBaseKind, &Make<ToggleButton>, kToggleButtonProps, "Content",
     ToggleButton)
KIND0(kCheckBoxKind, "CheckBox", &kToggleButtonKind, &Make<CheckBox>, "Content", CheckBox)
KIND(kRadioButtonKind, "RadioButton", &kToggleButtonKind, &Make<RadioButton>, kRadioButtonProps, "Content", RadioButton)
KIND(kTextBlockKind, "TextBlock", &kFrameworkElementKind, &Make<TextBlock>, kTextBlockProps, "Text", TextBlock)
KIND(kTextBoxKind, "TextBox", &kControlKind, &Make<TextBox>, kTextBoxProps, "Text", TextBox)
KIND(kImageKind, "Image", &kFrameworkElementKind, &Make<Image>, kImageProps, nullptr, Image)
KIND(kShapeKind, "Shape", &kFrameworkElementKind, nullptr, kShapeProps, nullptr, Shape)
KIND(kRectangleKind, "Rectangle", &kShapeKind, &Make<Rectangle>, kRectangleProps, nullptr, Rectangle)
KIND0(kEllipseKind, "Ellipse", &kShapeKind, &Make<Ellipse>, nullptr, Ellipse)
KIND(kLineKind, "Line", &kShapeKind, &Make<Line>, kLineProps, nullptr, Line)
KIND(kPolylineKind, "Polyline", &kShapeKind, &Make<Polyline>, kPointsProps, nullptr, Polyline)
KIND(kPolygonKind, "Polygon", &kShapeKind, &Make<Polygon>, kPointsProps, nullptr, Polygon)
KIND(kPathKind, "Path", &kShapeKind, &Make<Path>, kPathProps, nullptr, Path)
KIND(kRangeBaseKind, "RangeBase", &kControlKind, nullptr, kRangeBaseProps, nullptr, RangeBase)
KIND(kSliderKind, "Slider", &kRangeBaseKind, &Make<Slider>, kSliderProps, nullptr, Slider)
KIND(kProgressBarKind, "ProgressBar", &kRangeBaseKind, &Make<ProgressBar>, kProgressBarProps, nullptr, ProgressBar)
KIND(kListBoxKind, "ListBox", &kControlKind, &Make<ListBox>, kListBoxProps, "Items", ListBox)
KIND0(kListBoxItemKind, "ListBoxItem", &kContentControlKind, &Make<ListBoxItem>, "Content", ListBoxItem)
KIND(kUserControlKind, "UserControl", &kControlKind, &Make<UserControl>, kUserControlProps, "Content", UserControl)
KIND(kRowDefinitionKind, "RowDefinition", &kObjectKind, &MakeRow, kRowDefinitionProps, nullptr, RowDefinition)
KIND(kColumnDefinitionKind, "ColumnDefinition", &kObjectKind, &MakeColumn, kColumnDefinitionProps, nullptr,
     ColumnDefinition)
KIND(kBrushKind, "Brush", &kObjectKind, nullptr, kBrushProps, nullptr, Brush)
KIND(kSolidColorBrushKind, "SolidColorBrush", &kBrushKind, &MakeSolid, kSolidColorBrushProps, nullptr, SolidColorBrush)
KIND(kLinearGradientBrushKind, "LinearGradientBrush", &kBrushKind, &Make<LinearGradientBrush>,
     kLinearGradientBrushProps, "GradientStops", LinearGradientBrush)
KIND(kGradientStopKind, "GradientStop", &kObjectKind, &MakeGradientStop, kGradientStopProps, nullptr,
     GradientStopObject)
KIND0(kTransformKind, "Transform", &kObjectKind, nullptr, nullptr, Transform)
KIND(kRotateTransformKind, "RotateTransform", &kTransformKind, &MakeRotate, kRotateProps, nullptr, RotateTransform)
KIND(kScaleTransformKind, "ScaleTransform", &kTransformKind, &MakeScale, kScaleProps, nullptr, ScaleTransform)
KIND(kTranslateTransformKind, "TranslateTransform", &kTransformKind, &MakeTranslate, kTranslateProps, nullptr,
     TranslateTransform)
KIND(kTransformGroupKind, "TransformGroup", &kTransformKind, &Make<TransformGroup>, kTransformGroupProps, "Children",
     TransformGroup)

const KindInfo* const kAllKinds[] = {
    &kUIElementKind,
    &kFrameworkElementKind,
    &kPanelKind,
    &kGridKind,
    &kStackPanelKind,
    &kCanvasKind,
    &kBorderKind,
    &kControlKind,
    &kContentControlKind,
    &kButtonBaseKind,
    &kButtonKind,
    &kRepeatButtonKind,
    &kToggleButtonKind,
    &kCheckBoxKind,
    &kRadioButtonKind,
    &kTextBlockKind,
    &kTextBoxKind,
    &kImageKind,
    &kShapeKind,
    &kRectangleKind,
    &kEllipseKind,
    &kLineKind,
    &kPolylineKind,
    &kPolygonKind,
    &kPathKind,
    &kRangeBaseKind,
    &kSliderKind,
    &kProgressBarKind,
    &kListBoxKind,
    &kListBoxItemKind,
    &kUserControlKind,
    &kRowDefinitionKind,
    &kColumnDefinitionKind,
    &kBrushKind,
    &kSolidColorBrushKind,
    &kLinearGradientBrushKind,
    &kGradientStopKind,
    &kTransformKind,
    &kRotateTransformKind,
    &kScaleTransformKind,
    &kTranslateTransformKind,
    &kTransformGroupKind,
};

// ---- parsing ----
bool ParseNumber(std::string_view s, double* out) {
  // Surrounding blanks are allowed, but the rest must be one complete number.
  s = detail::Trim(s);
  if (s == "Infinity") {
    *out = INFINITY;
    return true;
  }
  // std::from_chars accepts a leading minus but no plus, so "+5" has its sign removed first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  auto r = std::from_chars(s.data(), s.data() + s.size(), *out);
  // The end pointer shows whether all of the text was used: for "12px" parsing stops at the p and
  // the result is false. By then *out may already hold 12, so callers must look at the return
  // value first.
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

// Splits at any run of blanks and commas, so "1, 2,,3" gives 1, 2 and 3. Empty text succeeds with
// an empty list, which leaves it to the caller to check the count.
bool SplitNumbers(std::string_view s, std::vector<double>* out) {
  out->clear();
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == ',')) i++;
    // Separators at the end of the text lead here, and they do not count as a further number.
    if (i >= s.size()) break;
    size_t j = i;
    while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j])) && s[j] != ',') j++;
    double d;
    // One bad number fails the whole list, and the numbers before it remain in *out.
    if (!ParseNumber(s.substr(i, j - i), &d)) return false;
    out->push_back(d);
    i = j;
  }
  return true;
}

struct NamedColor {
  const char* name;
  uint32_t argb;
};
// Searched from the top without regard to case. Some colours are listed under two names, such as
// Gray and Grey. Transparent is white with an alpha of 0.
constexpr NamedColor kColors[] = {
    {"Transparent", 0x00FFFFFF}, {"Black", 0xFF000000},      {"White", 0xFFFFFFFF},      {"Red", 0xFFFF0000},
    {"Green", 0xFF008000},       {"Lime", 0xFF00FF00},       {"Blue", 0xFF0000FF},       {"Yellow", 0xFFFFFF00},
    {"Cyan", 0xFF00FFFF},        {"Aqua", 0xFF00FFFF},       {"Magenta", 0xFFFF00FF},    {"Fuchsia", 0xFFFF00FF},
    {"Gray", 0xFF808080},        {"Grey", 0xFF808080},       {"DarkGray", 0xFFA9A9A9},   {"LightGray", 0xFFD3D3D3},
    {"Silver", 0xFFC0C0C0},      {"Orange", 0xFFFFA500},     {"Purple", 0xFF800080},     {"Brown", 0xFFA52A2A},
    {"Navy", 0xFF000080},        {"DarkBlue", 0xFF00008B},   {"DarkGreen", 0xFF006400},  {"DarkRed", 0xFF8B0000},
    {"LightBlue", 0xFFADD8E6},   {"LightGreen", 0xFF90EE90}, {"DimGray", 0xFF696969},    {"Gold", 0xFFFFD700},
    {"SteelBlue", 0xFF4682B4},   {"DodgerBlue", 0xFF1E90FF}, {"WhiteSmoke", 0xFFF5F5F5}, {"Gainsboro", 0xFFDCDCDC},
};

}  // namespace

// Accepts "#" followed by 8, 6, 4 or 3 hex digits, or a name from kColors. When it returns false,
// *out is unchanged.
bool ParseColor(std::string_view s, Color* out) {
  s = detail::Trim(s);
  if (!s.empty() && s[0] == '#') {
    std::string_view h = s.substr(1);
    // Text with more than 8 digits pushes the upper bits out of v, which does no harm because the
    // switch on the length refuses it.
    uint32_t v = 0;
    for (char c : h) {
      if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
      // Moves the earlier digits up by four bits and adds the new one. For 'F' this is 'f' - 'a' +
      // 10 = 15.
      v = v * 16 +
          static_cast<uint32_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    // Doubles a hex digit as the short forms require: 0xA x 17 = 170 = 0xAA.
    auto dup = [](uint32_t n) { return n * 17; };
    switch (h.size()) {
      case 8: *out = Color(v); return true;
      // Six digits carry no alpha, so the colour is made opaque.
      case 6: *out = Color(0xFF000000u | v); return true;
      // "#8F00" gives v = 0x8F00: alpha 8 becomes 0x88, red F becomes 0xFF, green and blue are 0.
      // The top digit needs no mask, as nothing lies above it.
      case 4: *out = Color::FromArgb(dup(v >> 12), dup((v >> 8) & 15), dup((v >> 4) & 15), dup(v & 15)); return true;
      // "#F80" becomes opaque with red 0xFF, green 0x88 and blue 0.
      case 3: *out = Color::FromArgb(255, dup(v >> 8), dup((v >> 4) & 15), dup(v & 15)); return true;
      // A "#" with any other number of digits, or none, fails here and is not tried as a name.
      default: return false;
    }
  }
  for (const NamedColor& c : kColors)
    if (detail::EqualNoCase(s, c.name)) {
      *out = Color(c.argb);
      return true;
    }
  return false;
}

// Converts attribute text to the Value type that the property's setter reads. Inside the switch, a
// break means the text did not fit and leads to the general message at the end, while a direct
// return false is used where *err is already filled with something more precise. *out is assigned
// just before a successful return, so a failure leaves it alone.
bool ParseValue(const PropertyDef& def, std::string_view s, Value* out, std::string* err) {
  // Scratch list shared by the cases that read several numbers.
  std::vector<double> n;
  switch (def.kind) {
    case ValueKind::Double: {
      double d;
      // "Auto" is accepted for every property of this kind, not just for sizes.
      if (detail::EqualNoCase(s, "Auto")) {
        *out = static_cast<double>(kAuto);
        return true;
      }
      if (!ParseNumber(s, &d)) break;
      *out = d;
      return true;
    }
    case ValueKind::Int: {
      double d;
      // A number with a fraction differs from its floor: 2.5 against 2 is refused, while "3.0"
      // passes as 3.
      if (!ParseNumber(s, &d) || d != std::floor(d)) break;
      *out = d;
      return true;
    }
    case ValueKind::Bool:
      if (detail::EqualNoCase(s, "true"))
        *out = true;
      else if (detail::EqualNoCase(s, "false"))
        *out = false;
      else
        break;
      return true;
    case ValueKind::Text:
    // Content written as text takes the same form as Text, which SetContent recognises by its
    // type.
    case ValueKind::Content: *out = Utf8ToUtf16(s); return true;
    case ValueKind::Name: *out = std::string(s); return true;
    case ValueKind::FontFamily: {
      // The mapped font is thrown away. The call is there to report an unknown family now, and the
      // name itself is what gets stored for the setter.
      MappedFont m;
      if (!MapFontFamily(s, 400, &m)) {
        *err = "unknown font family \"" + std::string(s) + "\"";
        return false;
      }
      *out = std::string(s);
      return true;
    }
    case ValueKind::Weight: {
      // This list is read with a range loop over the array, so it has no null entry at the end;
      // adding one would pass a null name to the comparison.
      static const EnumName w[] = {{"Thin", 100},   {"ExtraLight", 200}, {"Light", 300},
                                   {"Normal", 400}, {"Medium", 500},     {"SemiBold", 600},
                                   {"Bold", 700},   {"ExtraBold", 800},  {"Black", 900}};
      for (auto& e : w)
        if (detail::EqualNoCase(s, e.name)) {
          *out = static_cast<double>(e.value);
          return true;
        }
      double d;
      // Besides the names, any number from 1 to 999 is taken, so "650" works as well as "Bold".
      if (!ParseNumber(s, &d) || d < 1 || d > 999) break;
      *out = d;
      return true;
    }
    case ValueKind::Enum:
      // Names must match exactly, including case, unlike booleans, colours and weights. A property
      // without a table has no valid text and falls through to the error.
      for (const EnumName* e = def.enums; e && e->name; e++)
        if (s == e->name) {
          *out = static_cast<double>(e->value);
          return true;
        }
      break;
    case ValueKind::Color:
    // Text for a brush is stored as a Color, and Br makes the solid brush when the setter runs.
    // Other brushes have to be given as objects.
    case ValueKind::Brush: {
      Color c;
      if (!ParseColor(s, &c)) break;
      *out = c;
      return true;
    }
    case ValueKind::Thickness:
      if (!SplitNumbers(s, &n)) break;
      // One number is used for all sides and four are passed in the order written. Two are
      // repeated as a pair, so "4,2" becomes 4, 2, 4, 2. Any other count, such as three, is an
      // error.
      if (n.size() == 1)
        *out = Thickness(float(n[0]));
      else if (n.size() == 2)
        *out = Thickness(float(n[0]), float(n[1]), float(n[0]), float(n[1]));
      else if (n.size() == 4)
        *out = Thickness(float(n[0]), float(n[1]), float(n[2]), float(n[3]));
      else
        break;
      return true;
    case ValueKind::CornerRadius:
      if (!SplitNumbers(s, &n)) break;
      // One radius for all corners or four separate ones; there is no two-number form as there is
      // for a thickness.
      if (n.size() == 1)
        *out = CornerRadius{float(n[0]), float(n[0]), float(n[0]), float(n[0])};
      else if (n.size() == 4)
        *out = CornerRadius{float(n[0]), float(n[1]), float(n[2]), float(n[3])};
      else
        break;
      return true;
    case ValueKind::Point:
      if (!SplitNumbers(s, &n) || n.size() != 2) break;
      *out = Point{float(n[0]), float(n[1])};
      return true;
    case ValueKind::GridLength: {
      // Three forms are tried in turn: "Auto", a share ending in a star, and a size in pixels.
      if (detail::EqualNoCase(s, "Auto")) {
        *out = GridLength::Auto();
        return true;
      }
      if (!s.empty() && s.back() == '*') {
        // A bare "*" keeps this weight of 1. The length check below is needed because ParseNumber
        // refuses the empty text left of the star; "2.5*" gives a weight of 2.5.
        double w = 1;
        if (s.size() > 1 && !ParseNumber(s.substr(0, s.size() - 1), &w)) break;
        *out = GridLength::Star(float(w));
        return true;
      }
      double d;
      if (!ParseNumber(s, &d)) break;
      *out = GridLength::Pixels(float(d));
      return true;
    }
    case ValueKind::Points: {
      // Coordinates come in pairs, so an odd count is refused. Empty text is valid and gives an
      // empty list.
      if (!SplitNumbers(s, &n) || n.size() % 2) break;
      std::vector<Point> p;
      // For "0,0 10,5" n holds 0, 0, 10, 5 and the loop makes the points (0,0) and (10,5). The
      // even count checked above keeps n[i + 1] inside the list.
      for (size_t i = 0; i < n.size(); i += 2) p.push_back(Point{float(n[i]), float(n[i + 1])});
      *out = std::move(p);
      return true;
    }
    case ValueKind::Doubles:
      if (!SplitNumbers(s, &n)) break;
      *out = n;
      return true;
    case ValueKind::PathData: {
      PathGeometry g;
      // Parsed to find mistakes early; the geometry is dropped and the text kept. The parser is
      // given err itself, so its message is returned in place of the general one.
      if (!ParsePathData(s, &g, err)) return false;
      *out = std::string(s);
      return true;
    }
    case ValueKind::ImageSource:
    case ValueKind::Object:
    case ValueKind::Collection:
      *err = "property " + std::string(def.name) + " takes an object, not the text \"" + std::string(s) + "\"";
      // These kinds have no text form here, so the caller must build the object and put it in the
      // Value itself.
      return false;
  }
  *err = "bad value \"" + std::string(s) + "\" for " + def.name;
  return false;
}

// Finds a kind that can be created. Null means the name is unknown or the kind has no create
// function, so "Button" is found and "Panel" is not. Names are matched with case.
const KindInfo* FindKind(std::string_view name) {
  for (const KindInfo* k : kAllKinds)
    if (name == k->name) return k->create ? k : nullptr;
  return nullptr;
}

// Like FindKind, but kinds without a create function count too, so a style can be aimed at
// "Control" or "Shape".
const KindInfo* StyleTargetKind(std::string_view name) {
  for (const KindInfo* k : kAllKinds)
    if (name == k->name) return k;
  return nullptr;
}

// Looks through the kind's own table first and then each base, so an entry in a derived kind would
// win over one of the same name further up. "Opacity" on a Button is found only at UIElement. A
// null kind gives null, and the result points into a constant table, so it is not to be freed.
const PropertyDef* FindProperty(const KindInfo* kind, std::string_view name) {
  for (const KindInfo* k = kind; k; k = k->base)
    for (size_t i = 0; i < k->prop_count; i++)
      if (name == k->props[i].name) return &k->props[i];
  return nullptr;
}

// Takes the two halves of a name apart from each other: owner "Grid" and name "Row" match the
// entry "Grid.Row".
const PropertyDef* FindAttached(std::string_view owner, std::string_view name) {
  for (const PropertyDef& p : kAttachedProps) {
    std::string_view full = p.name;
    const size_t dot = full.find('.');
    if (full.substr(0, dot) == owner && full.substr(dot + 1) == name) return &p;
  }
  return nullptr;
}

// A kind counts as being its own base. Kinds are compared by address, which works because each
// exists once. A null kind gives false.
bool KindIs(const KindInfo* kind, const KindInfo* base) {
  for (const KindInfo* k = kind; k; k = k->base)
    if (k == base) return true;
  return false;
}

// The kind objects are local to this source file, so code elsewhere needs this function to compare
// against or start from the UserControl kind.
const KindInfo* UserControlKind() { return &kUserControlKind; }

}  // namespace plat::xaml
