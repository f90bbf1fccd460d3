/*
 * Hosts one content element inside the border and padding, and keeps a name table beside it.
 * Measure and arrange take the same border and padding off, so the content is placed in the space
 * it was measured for. Replacing the content leaves the names as they are.
 */
#include "platform/xaml/user_control.h"

#include <algorithm>

#include "platform/xaml/render_context.h"

namespace plat::xaml {

UserControl::UserControl() {
  SetHorizontalContentAlignment(HorizontalAlignment::Stretch);
  SetVerticalContentAlignment(VerticalAlignment::Stretch);
}

UserControl::~UserControl() {
  if (content_) DetachChild(content_.get());
  // Names refer to the control's own elements; drop them before the tree.
  scope_.clear();
}

HRESULT UserControl::SetContent(UIElement* e) {
  if (e == content_.get()) return kOk;
  // The current content has a parent too, so the equality test must come first. Null passes and
  // empties the control.
  if (e && (e->Parent() || e == this)) return kInvalidArg;
  // Detached before the assignment, which may drop the last reference to the old content.
  if (content_) DetachChild(content_.get());
  content_ = e;
  if (e) AttachChild(e);
  InvalidateMeasure();
  return kOk;
}

FrameworkElement* UserControl::FindInScope(std::string_view name) const {
  auto it = scope_.find(std::string(name));
  return it == scope_.end() ? nullptr : it->second.get();
}

HRESULT UserControl::RegisterName(std::string_view name, FrameworkElement* e) {
  if (name.empty() || !e) return kInvalidArg;
  // An existing name keeps its first element.
  auto [it, inserted] = scope_.emplace(std::string(name), Ref<FrameworkElement>(e));
  (void)it;
  return inserted ? kOk : kInvalidArg;
}

Size UserControl::MeasureOverride(Size c) {
  const Thickness b = GetBorderThickness(), p = GetPadding();
  const float h = b.Horizontal() + p.Horizontal(), v = b.Vertical() + p.Vertical();
  if (!content_) return Size{h, v};
  // With h = 12 and a width of 8, the content is offered 0, yet at least 12 is reported.
  content_->Measure(Size{std::max(0.0f, c.width - h), std::max(0.0f, c.height - v)});
  return Size{content_->DesiredSize().width + h, content_->DesiredSize().height + v};
}

Size UserControl::ArrangeOverride(Size f) {
  if (content_) {
    const Thickness b = GetBorderThickness(), p = GetPadding();
    content_->Arrange(Rect{b.left + p.left, b.top + p.top, std::max(0.0f, f.width - b.Horizontal() - p.Horizontal()),
                           std::max(0.0f, f.height - b.Vertical() - p.Vertical())});
  }
  return f;
}

void UserControl::Render(RenderContext& rc) const { RenderChrome(rc); }

bool UserControl::HitTestSelf(Point p) const {
  // Without a background, even the border area takes no hit here.
  if (!GetBackground()) return false;
  return InBounds(p);
}

}  // namespace plat::xaml
