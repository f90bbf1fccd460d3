/*
 * Turns layout XML into node templates once, then builds objects from those templates for each
 * load. LayoutCompiler parses a file with pugixml, looks up kinds and properties in the kind
 * table, and writes NodeTemplates whose assignments are already type checked. Instantiator later
 * walks the templates, creates the objects and calls the property setters. Resources are the
 * exception: they are created during compilation, and the templates that name them hold the same
 * object. The assignments of a node run in the order they were stored, so that order decides which
 * value of a property wins.
 */
#include "platform/xaml/layout_loader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <pugixml.hpp>
#include <set>
#include <variant>

#include "platform/os/codepage.h"
#include "platform/xaml/application.h"
#include "platform/xaml/brush.h"
#include "platform/xaml/collections.h"
#include "platform/xaml/detail/text.h"
#include "platform/xaml/image_source.h"
#include "platform/xaml/user_control.h"

namespace plat::xaml {

namespace {

using detail::Trim;

// Both addresses mean the same namespace. The comparison is exact, so a trailing slash or other
// case makes the namespace Unknown.
constexpr const char* kPresentation[] = {"http://schemas.microsoft.com/winfx/2006/xaml/presentation",
                                         "http://schemas.microsoft.com/client/2007"};
constexpr const char* kXamlNs = "http://schemas.microsoft.com/winfx/2006/xaml";
// Attributes under these namespaces are skipped. An element under them is still an error in
// ElementKind.
constexpr const char* kIgnorable[] = {"http://schemas.openxmlformats.org/markup-compatibility/2006",
                                      "http://schemas.microsoft.com/expression/blend/2008"};
// Compared as a prefix only, so what follows it in the declaration does not matter.
constexpr const char* kCustomNsPrefix = "clr-namespace:QAR";

// None is a prefix without a declaration on the node or its ancestors; Unknown is a declaration
// whose address matches none of the lists above.
enum class Ns { Presentation, Xaml, Custom, Ignorable, None, Unknown };
}  // namespace

// Declared ahead because a TValue may hold nodes. It is a finished Value, one node, or a list of
// nodes: the Value is copied at each instantiation, while nodes are built into new objects each
// time.
struct NodeTemplate;
using TValue = std::variant<Value, NodeTemplate*, std::vector<NodeTemplate*>>;

// One property setting. The node pointers inside the value are borrowed from the pool of the
// layout or dictionary that compiled them.
struct Assign {
  const PropertyDef* def;
  TValue value;
};

// The recipe for one object. When custom_class is set the object comes from Application and kind
// is only used for checks; otherwise kind creates it.
struct NodeTemplate {
  const KindInfo* kind = nullptr;
  std::string custom_class;
  std::string name;
  // Kept after compilation because creating a user control can still fail at load time, and that
  // message names the line.
  int line = 0;
  std::vector<Assign> assigns;
};

// A style with its base styles already flattened in: base setters first, own setters after.
// Elements copy these setters, node pointers included, so the dictionary that owns the nodes must
// outlive the layouts compiled against it.
struct StyleTemplate {
  const KindInfo* target = nullptr;
  std::vector<Assign> setters;
};

// Defined here, where NodeTemplate is complete: the pool holds unique_ptrs to it, and deleting
// through them needs the full type.
ResourceDictionary::ResourceDictionary() = default;
ResourceDictionary::~ResourceDictionary() = default;
// The result is borrowed; the dictionary keeps its own reference.
Object* ResourceDictionary::FindObject(const std::string& key) const {
  auto it = objects_.find(key);
  return it == objects_.end() ? nullptr : it->second.get();
}
const StyleTemplate* ResourceDictionary::FindStyle(const std::string& key) const {
  auto it = styles_.find(key);
  return it == styles_.end() ? nullptr : it->second.get();
}
// Objects and styles share one key space, so a brush and a style cannot both be called "accent".
bool ResourceDictionary::Contains(const std::string& key) const { return objects_.count(key) || styles_.count(key); }
size_t ResourceDictionary::Size() const { return objects_.size() + styles_.size(); }

CompiledLayout::CompiledLayout() = default;
CompiledLayout::~CompiledLayout() = default;

// Instantiation of compiled nodes.
namespace {

// Builds objects from templates. A null scope, used for resources, means names are set on the
// objects but registered nowhere.
struct Instantiator {
  UserControl* scope;
  std::string path;
  std::string* error;

  // Copying a Value that holds a Ref copies the reference, so elements naming the same resource
  // share one object. The node branches below create fresh objects instead.
  bool Materialize(const TValue& tv, Value* out) {
    if (auto* v = std::get_if<Value>(&tv)) {
      *out = *v;
      return true;
    }
    if (auto* n = std::get_if<NodeTemplate*>(&tv)) {
      Ref<Object> o = Make(*n);
      if (!o) return false;
      *out = o;
      return true;
    }
    ObjectList list;
    // One failed item fails the whole list, so a collection is never passed on with gaps.
    for (NodeTemplate* n : std::get<std::vector<NodeTemplate*>>(tv)) {
      Ref<Object> o = Make(n);
      if (!o) return false;
      list.push_back(o);
    }
    *out = std::move(list);
    return true;
  }

  // Runs the setters in stored order, so the last assignment to a property is the one that stays.
  // It stops at the first failure and leaves the earlier assignments in place on the target.
  bool Apply(Object* target, const std::vector<Assign>& assigns) {
    for (const Assign& a : assigns) {
      Value v;
      if (!Materialize(a.value, &v)) return false;
      a.def->set(target, v);
    }
    return true;
  }

  // Creates the object, sets its properties, then names it. Children are made inside Apply, so
  // their names are registered before the name of their parent. Null means failure.
  Ref<Object> Make(const NodeTemplate* n) {
    Ref<Object> obj;
    if (!n->custom_class.empty()) {
      Ref<UserControl> uc;
      const HRESULT hr = Application::Instance().CreateObject(n->custom_class, &uc);
      if (Failed(hr) || !uc) {
        // Only the first failure is recorded, so the message of a nested control is not replaced
        // on the way up.
        if (error && error->empty())
          *error = path + ":" + std::to_string(n->line) + ": creating QAR:" + n->custom_class +
                   " failed: " + Application::Instance().LastError();
        return nullptr;
      }
      obj = uc;
    } else {
      obj = n->kind->create();
    }
    if (!Apply(obj.get(), n->assigns)) return nullptr;
    if (!n->name.empty()) {
      // A name on an object that is not a FrameworkElement, such as a brush, is dropped here
      // without an error.
      if (auto* fe = dynamic_cast<FrameworkElement*>(obj.get())) {
        fe->SetName(n->name);
        if (scope) scope->RegisterName(n->name, fe);
      }
    }
    return obj;
  }
};

}  // namespace

// Compiles one file. Load must succeed before the other steps, as they need the line table it
// fills. The pool and dictionaries are borrowed and must outlive the compiler; app may be null,
// and then references resolve within the file alone.
class LayoutCompiler {
 public:
  LayoutCompiler(std::string path, std::string resource_dir, const ResourceDictionary* app,
                 std::vector<std::unique_ptr<NodeTemplate>>* pool, ResourceDictionary* local)
      : path_(std::move(path)), dir_(std::move(resource_dir)), app_(app), pool_(pool), local_(local) {}

  bool Load(pugi::xml_document* doc) {
    // Binary mode keeps the bytes as they are on disk, so the offsets pugixml reports match the
    // newline positions collected below.
    std::ifstream f(path_, std::ios::binary);
    if (!f) return Fail(0, "cannot read the file");
    text_.assign(std::istreambuf_iterator<char>(f), {});
    for (size_t i = 0; i < text_.size(); i++)
      if (text_[i] == '\n') newlines_.push_back(i);
    // With this flag a text node of blanks alone is kept only when it is the sole child, so the
    // indentation between elements does not show up as text.
    pugi::xml_parse_result r =
        doc->load_buffer(text_.data(), text_.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!r) return Fail(LineOf(static_cast<size_t>(r.offset)), std::string("XML error: ") + r.description());
    return true;
  }

  int LineOf(size_t offset) const {
    return static_cast<int>(std::upper_bound(newlines_.begin(), newlines_.end(), offset) - newlines_.begin()) + 1;
  }
  int LineOf(const pugi::xml_node& n) const { return LineOf(static_cast<size_t>(n.offset_debug())); }

  // The first message wins: callers further up may report a more general failure without hiding
  // the precise one. It returns false so that a caller can fail and return in one statement.
  bool Fail(int line, const std::string& what) {
    if (error_.empty()) error_ = path_ + ":" + std::to_string(line) + ": " + what;
    return false;
  }
  const std::string& Error() const { return error_; }

  // ---- names and namespaces ----
  static std::string_view Prefix(std::string_view qname) {
    // "x:Name" gives "x"; a name without a colon gives an empty prefix, which stands for the
    // default namespace.
    const size_t c = qname.find(':');
    return c == std::string_view::npos ? std::string_view() : qname.substr(0, c);
  }
  static std::string_view Local(std::string_view qname) {
    const size_t c = qname.find(':');
    return c == std::string_view::npos ? qname : qname.substr(c + 1);
  }

  // Searches from the node upwards, so the nearest declaration of a prefix hides those further
  // out, as XML namespaces require.
  Ns Resolve(pugi::xml_node n, std::string_view prefix) const {
    const std::string attr = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
    for (pugi::xml_node p = n; p; p = p.parent()) {
      pugi::xml_attribute a = p.attribute(attr.c_str());
      if (!a) continue;
      std::string_view uri = a.value();
      for (const char* u : kPresentation)
        if (uri == u) return Ns::Presentation;
      if (uri == kXamlNs) return Ns::Xaml;
      for (const char* u : kIgnorable)
        if (uri == u) return Ns::Ignorable;
      // substr clamps its length, so an address shorter than the prefix simply compares unequal.
      if (uri.substr(0, std::string_view(kCustomNsPrefix).size()) == kCustomNsPrefix) return Ns::Custom;
      return Ns::Unknown;
    }
    // A file without a default xmlns is read as if it declared the presentation namespace; a
    // prefix that was never declared gets no such default.
    return prefix.empty() ? Ns::Presentation : Ns::None;
  }

  // ---- values ----
  Object* FindResource(const std::string& key) const {
    // A local resource hides an application resource of the same key. The local dictionary fills
    // up while the file is walked, so a reference finds only resources that stand before it.
    if (Object* o = local_ ? local_->FindObject(key) : nullptr) return o;
    return app_ ? app_->FindObject(key) : nullptr;
  }
  const StyleTemplate* FindStyle(const std::string& key) const {
    if (const StyleTemplate* s = local_ ? local_->FindStyle(key) : nullptr) return s;
    return app_ ? app_->FindStyle(key) : nullptr;
  }

  // "{StaticResource key}" -> key; false when the text is another extension.
  static bool StaticResourceKey(std::string_view v, std::string* key) {
    // "{StaticResource  accent }" gives "accent": blanks are trimmed around the text, inside the
    // braces and after the keyword.
    std::string t(Trim(v));
    if (t.size() < 2 || t.front() != '{' || t.back() != '}') return false;
    t = std::string(Trim(std::string_view(t).substr(1, t.size() - 2)));
    const std::string kw = "StaticResource";
    if (t.compare(0, kw.size(), kw) != 0) return false;
    *key = Trim(std::string_view(t).substr(kw.size()));
    // "{StaticResource}" has no key left and counts as no reference.
    return !key->empty();
  }

  // Checks the object itself, since a resource already exists at this point. Kinds that fall to
  // the default, such as Double, Text or Color, cannot be set from a resource.
  bool ObjectFits(const PropertyDef& def, Object* o) const {
    switch (def.kind) {
      case ValueKind::Brush: return dynamic_cast<Brush*>(o) != nullptr;
      case ValueKind::ImageSource: return dynamic_cast<ImageSource*>(o) != nullptr;
      case ValueKind::Points: return dynamic_cast<PointCollection*>(o) != nullptr;
      case ValueKind::Doubles: return dynamic_cast<DoubleCollection*>(o) != nullptr;
      case ValueKind::Object:
      case ValueKind::Collection:
      case ValueKind::Content: return def.item_kind && def.item_kind->is(o);
      default: return false;
    }
  }

  // Turns text into a value in a fixed order: brace escape, markup extension, image number, then
  // the parser for the property's type. Text of property elements comes through here too, so it
  // follows the same rules.
  bool AttributeValue(const PropertyDef& def, std::string_view text, int line, TValue* out) {
    std::string t(Trim(text));
    // "{}" escapes a value that starts with a brace ("{}{" is the text "{").
    const bool escaped = t.rfind("{}", 0) == 0;
    if (escaped) {
      t.erase(0, 2);
      // From here text views the storage of t, so t must not change before ParseValue has read it.
      // "{}{a}" arrives there as "{a}".
      text = t;
    }
    if (!escaped && !t.empty() && t.front() == '{') {
      // Null is passed on as an empty Value for a property of whatever kind; its setter receives
      // the monostate.
      if (t == "{x:Null}") {
        *out = Value{};
        return true;
      }
      std::string key;
      if (!StaticResourceKey(t, &key)) return Fail(line, "unsupported markup extension " + t);
      // The template keeps a reference to this object, so each instance of the layout gets the
      // same one.
      Object* o = FindResource(key);
      if (!o) return Fail(line, "unknown resource \"" + key + "\"");
      if (!ObjectFits(def, o)) return Fail(line, "resource \"" + key + "\" does not fit " + def.name);
      *out = Value(Ref<Object>(o));
      return true;
    }
    if (def.kind == ValueKind::ImageSource) {
      if (t.size() < 2 || t[0] != '#') return Fail(line, "image \"" + t + "\" is not a resource image \"#NNN\"");
      // Builds the number digit by digit: "#12" gives 1, then 1 * 10 + 2 = 12. A lone "#" was
      // already refused by the length check.
      int n = 0;
      for (size_t i = 1; i < t.size(); i++) {
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return Fail(line, "bad image reference \"" + t + "\"");
        n = n * 10 + (t[i] - '0');
      }
      // Null means that neither of the supported image files exists, so a missing image is
      // reported at compile time and not at load.
      Ref<BitmapImage> img = ResourceImage(dir_, n);
      if (!img) return Fail(line, "image " + t + " is not in " + dir_ + "/images");
      *out = Value(Ref<Object>(img.get()));
      return true;
    }
    Value v;
    std::string err;
    // Text keeps its blanks; other values do not care.
    const std::string_view raw = (def.kind == ValueKind::Text || def.kind == ValueKind::Content) ? text : t;
    if (!ParseValue(def, raw, &v, &err)) return Fail(line, err);
    *out = std::move(v);
    return true;
  }

  // The property an attribute or property element names on a kind.
  const PropertyDef* PropertyOf(const KindInfo* kind, std::string_view name, int line, bool attached_ok = true) {
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
      const PropertyDef* p = FindProperty(kind, name);
      if (!p) Fail(line, "unknown property " + std::string(name) + " of " + kind->name);
      return p;
    }
    const std::string_view owner = name.substr(0, dot), prop = name.substr(dot + 1);
    // A dotted name may use the kind itself or one of its bases as owner, so "TextBlock.Text" on a
    // TextBlock means the same as "Text".
    for (const KindInfo* k = kind; k; k = k->base)
      if (owner == k->name) {
        if (const PropertyDef* p = FindProperty(kind, prop)) return p;
        // Leaves the loop but not the lookup: when the owner matches and the kind has no such
        // property, the name may still be an attached one.
        break;
      }
    if (attached_ok && KindIs(kind, StyleTargetKind("FrameworkElement"))) {
      if (const PropertyDef* p = FindAttached(owner, prop)) return p;
    }
    Fail(line, "unknown property " + std::string(name) + " of " + kind->name);
    return nullptr;
  }

  // ---- elements ----
  NodeTemplate* NewNode() {
    // Nodes are held by pointer, so their addresses stay valid while the pool grows. The pool
    // alone owns them; nodes of a failed compilation stay in it until it is destroyed.
    pool_->push_back(std::make_unique<NodeTemplate>());
    return pool_->back().get();
  }

  // Whether a node is an element that a property of kind item accepts.
  static bool NodeFits(const NodeTemplate* n, const KindInfo* item) { return !item || KindIs(n->kind, item); }

  // Reads the value written between the tags of a property element or of Setter.Value: either text
  // or objects, never both. Comments are skipped.
  bool ElementValue(const PropertyDef& def, pugi::xml_node holder, int line, TValue* out) {
    std::vector<NodeTemplate*> items;
    std::string text;
    for (pugi::xml_node c : holder.children()) {
      if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
        text += c.value();
        continue;
      }
      if (c.type() != pugi::node_element) continue;
      NodeTemplate* n = Element(c);
      if (!n) return false;
      items.push_back(n);
    }
    // Text made only of blanks counts as no text, so it does not clash with elements.
    if (!Trim(text).empty()) {
      if (!items.empty()) return Fail(line, std::string("mixed text and elements in ") + def.name);
      return AttributeValue(def, text, line, out);
    }
    if (def.kind == ValueKind::Collection) {
      // An empty collection is valid and passes through as an empty list.
      for (NodeTemplate* n : items)
        if (!NodeFits(n, def.item_kind))
          return Fail(n->line, std::string(n->kind->name) + " cannot be an item of " + def.name);
      *out = items;
      return true;
    }
    if (items.size() != 1) return Fail(line, std::string(def.name) + " takes exactly one object");
    NodeTemplate* n = items[0];
    bool fits = false;
    // Image sources, points and number collections end in the default: they are accepted as text
    // or as a resource, but not as a nested element.
    switch (def.kind) {
      case ValueKind::Brush: fits = KindIs(n->kind, StyleTargetKind("Brush")); break;
      case ValueKind::Object:
      case ValueKind::Content: fits = NodeFits(n, def.item_kind); break;
      default: fits = false;
    }
    if (!fits) return Fail(n->line, std::string(n->kind->name) + " does not fit " + def.name);
    *out = n;
    return true;
  }

  // Adds the resources in document order, so an entry can refer to the ones above it. Nested
  // dictionaries are merged into the same one and share its keys.
  bool Dictionary(pugi::xml_node holder, ResourceDictionary* dict) {
    for (pugi::xml_node c : holder.children()) {
      if (c.type() != pugi::node_element) continue;
      const int line = LineOf(c);
      std::string_view local = Local(c.name());
      if (local == "ResourceDictionary" && Resolve(c, Prefix(c.name())) == Ns::Presentation) {
        if (!Dictionary(c, dict)) return false;
        continue;
      }
      // The key is looked up by its literal name, so the file must use the prefix x for it.
      pugi::xml_attribute key = c.attribute("x:Key");
      if (!key || !*key.value()) return Fail(line, std::string("resource <") + c.name() + "> has no x:Key");
      // Only this dictionary is checked. A layout may therefore reuse an application key, and its
      // own entry then takes precedence.
      if (dict->Contains(key.value())) return Fail(line, std::string("resource \"") + key.value() + "\" defined twice");
      if (local == "Style") {
        // The style is stored only once it is complete, so BasedOn with its own key cannot find
        // itself; in a layout it finds the application style of that key and extends it.
        auto st = std::make_shared<StyleTemplate>();
        if (!Style(c, st.get())) return false;
        dict->styles_[key.value()] = st;
        continue;
      }
      NodeTemplate* n = Element(c, /*keyed=*/true);
      if (!n) return false;
      if (KindIs(n->kind, StyleTargetKind("UIElement")))
        return Fail(line, "elements cannot be resources (" + std::string(n->kind->name) + ")");
      // Resources are created now, without a scope for names. The shared error string keeps the
      // message from Make, and the Fail below only fills in when there is none.
      Instantiator inst{nullptr, path_, &error_};
      Ref<Object> o = inst.Make(n);
      if (!o) return Fail(line, "cannot create resource " + std::string(key.value()));
      dict->objects_[key.value()] = o;
    }
    return true;
  }

  // Attributes are read in written order, then the setters. Base setters are therefore always
  // stored ahead of the style's own, which override them.
  bool Style(pugi::xml_node s, StyleTemplate* out) {
    const int line = LineOf(s);
    for (pugi::xml_attribute a : s.attributes()) {
      std::string_view an = a.name();
      if (an == "x:Key" || an.substr(0, 5) == "xmlns") continue;
      if (an == "TargetType") {
        std::string_view tt = Local(a.value());
        out->target = StyleTargetKind(tt);
        if (!out->target) return Fail(line, "unknown style target type " + std::string(a.value()));
        continue;
      }
      if (an == "BasedOn") {
        std::string key;
        if (!StaticResourceKey(a.value(), &key)) return Fail(line, "BasedOn must name a style resource");
        const StyleTemplate* base = FindStyle(key);
        if (!base) return Fail(line, "unknown style \"" + key + "\"");
        out->setters.insert(out->setters.end(), base->setters.begin(), base->setters.end());
        // TargetType may be left out when a base style supplies it. An explicit TargetType wins
        // whether it stands before or after BasedOn.
        if (!out->target) out->target = base->target;
        continue;
      }
      return Fail(line, "unknown attribute " + std::string(an) + " of Style");
    }
    if (!out->target) return Fail(line, "style without TargetType");
    for (pugi::xml_node c : s.children()) {
      if (c.type() != pugi::node_element) continue;
      const int sl = LineOf(c);
      if (std::string_view(c.name()) != "Setter") return Fail(sl, std::string("<") + c.name() + "> in a style");
      pugi::xml_attribute prop = c.attribute("Property");
      if (!prop) return Fail(sl, "setter without Property");
      if (std::string_view(prop.value()) == "Template")
        return Fail(sl, "control templates are not supported (Setter Property=\"Template\")");
      const PropertyDef* def = PropertyOf(out->target, prop.value(), sl);
      if (!def) return false;
      TValue v;
      pugi::xml_attribute val = c.attribute("Value");
      if (val) {
        if (def->kind == ValueKind::Collection) return Fail(sl, std::string(def->name) + " cannot be set by a style");
        if (!AttributeValue(*def, val.value(), sl, &v)) return false;
      } else {
        pugi::xml_node holder = c.child("Setter.Value");
        if (!holder) return Fail(sl, "setter without Value");
        if (!ElementValue(*def, holder, sl, &v)) return false;
      }
      out->setters.push_back(Assign{def, std::move(v)});
    }
    return true;
  }

  // The order of the steps sets the precedence: style setters, then attributes, then property
  // elements, then content. With Width 10 from the style and 20 from an attribute, both are stored
  // and 20 is applied last. The keyed flag lets a resource carry its x:Key.
  NodeTemplate* Element(pugi::xml_node x, bool keyed = false) {
    NodeTemplate* n = NewNode();
    n->line = LineOf(x);
    if (!ElementKind(x, n) || !ElementStyle(x, n) || !ElementAttributes(x, n, keyed)) return nullptr;
    ElementChildren children;
    if (!CollectChildren(x, n, &children) || !ElementContent(n, &children)) return nullptr;
    return n;
  }

  // The element's class: a registered user control, or a kind of the
  // presentation namespace.
  bool ElementKind(pugi::xml_node x, NodeTemplate* n) {
    const std::string_view qname = x.name();
    const Ns ns = Resolve(x, Prefix(qname));
    const std::string_view local = Local(qname);
    if (ns == Ns::Custom) {
      // Classes are looked up by local name only; the prefix and the rest of its namespace play no
      // part.
      if (!Application::Instance().IsRegistered(local))
        return Fail(n->line, "unknown class " + std::string(qname) + " (not registered)");
      n->custom_class = std::string(local);
      // All user controls share this kind, so a layout can set on them only the properties it
      // offers, plus attached ones.
      n->kind = UserControlKind();
    } else if (ns == Ns::Presentation) {
      n->kind = FindKind(local);
      if (!n->kind) return Fail(n->line, "unknown element <" + std::string(qname) + ">");
    } else {
      return Fail(n->line, "element <" + std::string(qname) + "> of an unknown namespace");
    }
    return true;
  }

  // The setters of the element's style, first: local values win over them.
  bool ElementStyle(pugi::xml_node x, NodeTemplate* n) {
    pugi::xml_attribute st = x.attribute("Style");
    if (!st) return true;
    std::string key;
    if (!StaticResourceKey(st.value(), &key)) return Fail(n->line, "Style must name a style resource");
    const StyleTemplate* s = FindStyle(key);
    if (!s) return Fail(n->line, "unknown style \"" + key + "\"");
    if (!KindIs(n->kind, s->target))
      return Fail(n->line, "style \"" + key + "\" is for " + s->target->name + ", not " + n->kind->name);
    // Copies the assignments but not the nodes behind them. Elements with the same style share the
    // recipe, and each still gets its own object from it.
    n->assigns.insert(n->assigns.end(), s->setters.begin(), s->setters.end());
    return true;
  }

  // The element's name and the properties its attributes set.
  bool ElementAttributes(pugi::xml_node x, NodeTemplate* n, bool keyed) {
    const int line = n->line;
    for (pugi::xml_attribute a : x.attributes()) {
      const std::string_view an = a.name();
      if (an == "Style") continue;
      if (an == "xmlns" || an.substr(0, 6) == "xmlns:") continue;
      const std::string_view ap = Prefix(an);
      if (!ap.empty()) {
        const Ns ans = Resolve(x, ap);
        // Skipped before the property lookup, so design-time attributes need not exist in the kind
        // table.
        if (ans == Ns::Ignorable) continue;
        if (ans != Ns::Xaml) return Fail(line, "unknown attribute " + std::string(an));
        const std::string_view al = Local(an);
        if (al == "Name") {
          if (!SetName(n, a.value(), line)) return false;
          continue;
        }
        // Allowed on the document's root element only, where Compile reads it.
        if (al == "Class" && x.parent() == x.root()) continue;
        if (al == "Key" && keyed) continue;
        return Fail(line, "unsupported attribute " + std::string(an));
      }
      // Same meaning as the prefixed form; using both on one element is refused in SetName.
      if (an == "Name") {
        if (!SetName(n, a.value(), line)) return false;
        continue;
      }
      const PropertyDef* def = PropertyOf(n->kind, an, line);
      if (!def) return false;
      TValue v;
      if (!AttributeValue(*def, a.value(), line, &v)) return false;
      n->assigns.push_back(Assign{def, std::move(v)});
    }
    return true;
  }

  // What an element's children give its content: elements, or text.
  struct ElementChildren {
    std::vector<NodeTemplate*> items;
    std::u16string text;
    // Kept apart from the text because a TextBlock holding only an empty Run has text content that
    // is the empty string, which must still be assigned.
    bool has_text = false;
  };

  // The children: property elements (assigned at once), local resources,
  // content elements and text (collected).
  bool CollectChildren(pugi::xml_node x, NodeTemplate* n, ElementChildren* out) {
    // Pieces are joined here and spaces are cut from both ends after the loop. Only spaces go, so
    // a newline from a LineBreak stays even at the end.
    std::u16string& text = out->text;
    const bool is_text_block = std::string_view(n->kind->name) == "TextBlock";
    for (pugi::xml_node c : x.children()) {
      if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
        const std::string t = Collapse(c.value());
        if (t.empty() || t == " ") {
          // A piece of blanks separates words only when text came before it. An element holding
          // nothing but blanks ends up with no content at all.
          if (!t.empty() && out->has_text) text += u" ";
          continue;
        }
        text += Utf8ToUtf16(t);
        out->has_text = true;
        continue;
      }
      if (c.type() != pugi::node_element) continue;
      const std::string_view cn = c.name();
      const std::string_view cl = Local(cn);
      const int cline = LineOf(c);
      if (cl.find('.') != std::string_view::npos) {
        // ".Resources" is 10 characters long, and the size test requires an owner name before it.
        // The owner itself is not checked.
        if (cl.size() > 10 && cl.substr(cl.size() - 10) == ".Resources") {
          if (!local_) return Fail(cline, "resources are not allowed here");
          // Resources of all elements go into one dictionary for the whole layout, so keys must be
          // unique across the file. The attributes of this element were compiled earlier and
          // cannot refer to what is added here.
          if (!Dictionary(c, local_)) return false;
          continue;
        }
        const PropertyDef* def = PropertyOf(n->kind, cl, cline);
        if (!def) return false;
        TValue v;
        if (!ElementValue(*def, c, cline, &v)) return false;
        // Stored after the attributes, so a property element wins over an attribute that sets the
        // same property.
        n->assigns.push_back(Assign{def, std::move(v)});
        continue;
      }
      // These are flattened into the text instead of becoming nodes. Of a Run only the Text
      // attribute and its inner text are used, joined in that order.
      if (is_text_block && (cl == "Run" || cl == "LineBreak")) {
        if (cl == "LineBreak")
          text += u"\n";
        else
          text += Utf8ToUtf16(c.attribute("Text").value()) + Utf8ToUtf16(Trim(Collapse(c.text().get())));
        out->has_text = true;
        continue;
      }
      NodeTemplate* child = Element(c);
      if (!child) return false;
      out->items.push_back(child);
    }
    while (!text.empty() && text.back() == u' ') text.pop_back();
    while (!text.empty() && text.front() == u' ') text.erase(text.begin());
    return true;
  }

  // The collected text or elements assigned to the kind's content property.
  bool ElementContent(NodeTemplate* n, ElementChildren* children) {
    const int line = n->line;
    const std::vector<NodeTemplate*>& items = children->items;
    // Without content nothing is assigned, so a value from a style or an attribute stays in force.
    if (!children->has_text && items.empty()) return true;
    const PropertyDef* content = n->kind->content ? FindProperty(n->kind, n->kind->content) : nullptr;
    if (!content) return Fail(line, std::string("<") + n->kind->name + "> takes no content");
    if (children->has_text && !items.empty())
      return Fail(line, "mixed text and elements in <" + std::string(n->kind->name) + ">");
    if (children->has_text) {
      if (content->kind != ValueKind::Text && content->kind != ValueKind::Content)
        return Fail(line, std::string("<") + n->kind->name + "> takes no text");
      // The text is assigned as it stands, without AttributeValue, so a leading brace here is an
      // ordinary character.
      n->assigns.push_back(Assign{content, Value(children->text)});
    } else if (content->kind == ValueKind::Collection) {
      for (NodeTemplate* it : items)
        if (!NodeFits(it, content->item_kind))
          return Fail(it->line, std::string(it->kind->name) + " cannot be a child of " + n->kind->name);
      // A property called Child is a collection in the table but holds a single element, so the
      // count is checked by name.
      if (std::string_view(content->name) == "Child" && items.size() > 1)
        return Fail(line, std::string("<") + n->kind->name + "> takes one child");
      n->assigns.push_back(Assign{content, items});
    } else if (content->kind == ValueKind::Content) {
      if (items.size() != 1 || !NodeFits(items[0], content->item_kind))
        return Fail(line, std::string("<") + n->kind->name + "> takes one element as content");
      n->assigns.push_back(Assign{content, items[0]});
    } else {
      return Fail(line, std::string("<") + n->kind->name + "> takes no elements");
    }
    return true;
  }

  // Names must be unique within the file, resources included. The check for a second name comes
  // before the insert, so an element with both forms is reported as named twice and not as a
  // duplicate.
  bool SetName(NodeTemplate* n, std::string_view name, int line) {
    if (name.empty()) return Fail(line, "empty name");
    if (!n->name.empty()) return Fail(line, "element named twice");
    if (!names_.insert(std::string(name)).second) return Fail(line, "name \"" + std::string(name) + "\" used twice");
    n->name = std::string(name);
    return true;
  }

  // XAML's white-space rule for text content: runs of blanks become one
  // (the content's leading and trailing blanks go).
  static std::string Collapse(std::string_view s) {
    // A run at either end also becomes one space: "a \n\t b " gives "a b ". Callers trim the ends
    // themselves.
    std::string out;
    bool blank = false;
    for (char c : s) {
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        if (!blank) out += ' ';
        blank = true;
        continue;
      }
      blank = false;
      out += c;
    }
    return out;
  }

 private:
  std::string path_, dir_;
  const ResourceDictionary* app_;
  std::vector<std::unique_ptr<NodeTemplate>>* pool_;
  ResourceDictionary* local_;
  std::string text_;
  // Ascending byte offsets of the newlines, as the binary search in LineOf requires.
  std::vector<size_t> newlines_;
  // Empty as long as nothing has failed; Fail and the Instantiator used for resources both rely on
  // that.
  std::string error_;
  std::set<std::string> names_;
};

std::shared_ptr<CompiledLayout> CompiledLayout::Compile(const std::string& path, const std::string& resource_dir,
                                                        const ResourceDictionary* app, std::string* error) {
  std::shared_ptr<CompiledLayout> layout(new CompiledLayout);
  layout->path_ = path;
  // The nodes of local resources live in the layout's pool like its elements, so layout and
  // resources have the same lifetime.
  layout->local_ = std::make_unique<ResourceDictionary>();
  LayoutCompiler c(path, resource_dir, app, &layout->pool_, layout->local_.get());
  // The document can go when this function returns, as the templates own copies of the strings
  // they need.
  pugi::xml_document doc;
  if (!c.Load(&doc)) {
    *error = c.Error();
    return nullptr;
  }
  pugi::xml_node root = doc.document_element();
  const std::string_view rn = LayoutCompiler::Local(root.name());
  if (rn != "UserControl" || c.Resolve(root, LayoutCompiler::Prefix(root.name())) != Ns::Presentation) {
    // Called for the message only; it gets the same file and line prefix as the other errors.
    c.Fail(c.LineOf(root), "the root of a layout must be a UserControl, not <" + std::string(root.name()) + ">");
    *error = c.Error();
    return nullptr;
  }
  // Keeps the part after the last dot: "a.b.Page" gives "Page", and a name without a dot is kept
  // whole.
  if (pugi::xml_attribute cls = root.attribute("x:Class")) {
    std::string_view v = cls.value();
    const size_t dot = v.rfind('.');
    layout->class_name_ = std::string(dot == std::string_view::npos ? v : v.substr(dot + 1));
  }
  // The root is compiled like other elements but is not created from its template: LoadInto
  // applies its assignments to a control that already exists.
  layout->root_ = c.Element(root);
  if (!layout->root_) {
    *error = c.Error();
    return nullptr;
  }
  return layout;
}

// Compiles a file of shared resources. No application dictionary is passed, so references resolve
// only to earlier entries of the same file, and the nodes its styles use belong to the returned
// dictionary.
std::unique_ptr<ResourceDictionary> CompiledLayout::CompileDictionary(const std::string& path,
                                                                      const std::string& resource_dir,
                                                                      std::string* error) {
  auto dict = std::make_unique<ResourceDictionary>();
  LayoutCompiler c(path, resource_dir, nullptr, &dict->pool_, dict.get());
  pugi::xml_document doc;
  if (!c.Load(&doc)) {
    *error = c.Error();
    return nullptr;
  }
  pugi::xml_node root = doc.document_element();
  const std::string_view rn = LayoutCompiler::Local(root.name());
  bool ok = false;
  if (rn == "ResourceDictionary") {
    ok = c.Dictionary(root, dict.get());
  } else if (rn == "Application") {
    // Other children of the root are ignored; if the resources element occurs more than once, the
    // last one is used.
    pugi::xml_node res;
    for (pugi::xml_node ch : root.children())
      if (ch.type() == pugi::node_element && LayoutCompiler::Local(ch.name()) == "Application.Resources") res = ch;
    ok = res ? c.Dictionary(res, dict.get()) : c.Fail(c.LineOf(root), "no Application.Resources");
  } else {
    c.Fail(c.LineOf(root),
           "the root of a dictionary must be a ResourceDictionary, not <" + std::string(root.name()) + ">");
  }
  if (!ok) {
    *error = c.Error();
    return nullptr;
  }
  return dict;
}

// Fills an existing control and leaves the template unchanged, so one compiled layout can serve
// many controls. After a failure the target may keep the properties set so far.
HRESULT CompiledLayout::LoadInto(UserControl* target, std::string* error) const {
  if (!target) return kPointer;
  std::string err;
  Instantiator inst{target, path_, &err};
  if (!inst.Apply(target, root_->assigns)) {
    // A step can fail without leaving a message, so the path alone is reported then. The caller
    // may pass null for error.
    if (error) *error = err.empty() ? path_ + ": cannot be instantiated" : err;
    return kFail;
  }
  // The root is named in its own scope, after the names of its descendants.
  if (!root_->name.empty()) {
    target->SetName(root_->name);
    target->RegisterName(root_->name, target);
  }
  return kOk;
}

// Gives the same image object for repeated requests with the same directory and number, across
// layouts and threads. A png is preferred to a bmp of the same number.
Ref<BitmapImage> ResourceImage(const std::string& resource_dir, int number) {
  static std::mutex mu;
  // Allocated once and never deleted, so the images stay referenced until the process ends.
  static auto* cache = new std::map<std::string, Ref<BitmapImage>>;
  // Held across lookup and insert, so two threads asking for a new image cannot create it twice.
  std::lock_guard<std::mutex> lk(mu);
  for (const char* ext : {".png", ".bmp"}) {
    const std::string path = resource_dir + "/images/" + std::to_string(number) + ext;
    auto it = cache->find(path);
    if (it != cache->end()) return it->second;
    // With an error code exists does not throw; a path that cannot be examined counts as absent.
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
      Ref<BitmapImage> img = BitmapImage::Create();
      img->SetPendingFile(path);
      (*cache)[path] = img;
      return img;
    }
  }
  // A miss is not remembered, so a file added later is found by the next call.
  return nullptr;
}

}  // namespace plat::xaml
