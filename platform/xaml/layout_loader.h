// The layout loader: XAML markup (the subset the pages use) parsed once
// into a compiled layout, then instantiated on demand into user controls.
//
// Supported: elements of the kind table (kinds.h) and custom controls of
// the class registry ("QAR:Status", any prefix bound to clr-namespace:QAR);
// x:Name (or Name), x:Class, x:Key; attributes and property elements
// ("<Grid.RowDefinitions>", "<Rectangle.Fill>"), attached properties
// ("Grid.Row", "Canvas.Left"); content (children, a child, text, the items
// of a list box; <Run Text=".."/> and <LineBreak/> in a text block);
// {StaticResource key} and {x:Null}; resources of the layout
// (<UserControl.Resources>) and of the application dictionary: brushes,
// transforms and styles (setters, BasedOn); images "#NNN" from the
// resource folder's images/NNN.png (or .bmp); the font families of the font
// map; design-time attributes of ignorable namespaces are skipped.
//
// Anything else fails at compile time with "file:line: what was wrong".
#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/xaml/kinds.h"

namespace plat::xaml {

class UserControl;
class BitmapImage;
struct NodeTemplate;
struct StyleTemplate;

// Keyed resources: shared objects (brushes, transforms) and styles.
class ResourceDictionary {
 public:
  ResourceDictionary();
  ~ResourceDictionary();
  Object* FindObject(const std::string& key) const;
  const StyleTemplate* FindStyle(const std::string& key) const;
  bool Contains(const std::string& key) const;
  size_t Size() const;

 private:
  friend class LayoutCompiler;
  friend class CompiledLayout;
  std::map<std::string, Ref<Object>> objects_;
  std::map<std::string, std::shared_ptr<StyleTemplate>> styles_;
  std::vector<std::unique_ptr<NodeTemplate>> pool_;
};

class CompiledLayout {
 public:
  ~CompiledLayout();
  // Compiles a layout file whose root is a UserControl. The resource
  // folder serves "#NNN" images; app is the application dictionary (may be
  // null).
  static std::shared_ptr<CompiledLayout> Compile(const std::string& path, const std::string& resource_dir,
                                                 const ResourceDictionary* app, std::string* error);
  // Compiles a resource dictionary file (a ResourceDictionary root, or an
  // Application with Application.Resources).
  static std::unique_ptr<ResourceDictionary> CompileDictionary(const std::string& path, const std::string& resource_dir,
                                                               std::string* error);
  // Instantiates the layout into the control: the root's properties go to
  // the control, its content becomes the control's content, names go to
  // the control's name scope. kFail and the error when a custom control
  // cannot be created.
  HRESULT LoadInto(UserControl* target, std::string* error) const;
  // The class of x:Class without its namespace ("Page_Ft"), or empty.
  const std::string& ClassName() const { return class_name_; }
  const std::string& Path() const { return path_; }

 private:
  friend class LayoutCompiler;
  CompiledLayout();
  std::string path_, class_name_;
  NodeTemplate* root_ = nullptr;
  std::vector<std::unique_ptr<NodeTemplate>> pool_;
  std::unique_ptr<ResourceDictionary> local_;
};

// Shared bitmap images of the resource folder, by number (images/NNN.png
// or images/NNN.bmp); null when neither file exists.
Ref<BitmapImage> ResourceImage(const std::string& resource_dir, int number);

}  // namespace plat::xaml
