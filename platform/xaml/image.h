// Image: shows a bitmap image or a writeable bitmap, stretched by its
// Stretch (Uniform by default).
#pragma once
#include "platform/xaml/framework_element.h"
#include "platform/xaml/image_source.h"

namespace plat::xaml {

class Image : public FrameworkElement {
 public:
  static Ref<Image> Create() { return Ref<Image>(new Image); }
  ImageSource* GetSource() const { return source_.get(); }
  void SetSource(ImageSource* s);
  Stretch GetStretch() const { return stretch_; }
  void SetStretch(Stretch s);
  void Render(RenderContext& rc) const override;
  bool HitTestSelf(Point p) const override;
  void CheckBeforeFrame() override;

 protected:
  Image() = default;
  ~Image() override;
  void OnLiveChanged(bool live) override;
  Size MeasureOverride(Size constraint) override;
  Size ArrangeOverride(Size final_size) override;

 private:
  Size Fit(Size avail) const;
  Ref<ImageSource> source_;
  uint64_t shown_version_ = 0;  // of the source, as last drawn
  int shown_width_ = 0, shown_height_ = 0;
  bool watched_ = false;
  Stretch stretch_ = Stretch::Uniform;
};

}  // namespace plat::xaml
