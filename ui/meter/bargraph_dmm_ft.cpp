// BargraphDMM_FT: bar rows of twenty inputs and four function channels
// (layout 104) that no page, window or layout creates: registration, layout
// and element binding only; it has no handler and no timer.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/user_control_classes.h"

class BargraphDMM_FT final : public CustomUserControl {
 public:
  BargraphDMM_FT() = default;

 protected:
  std::span<const ElementBinding> Bindings() const override;

 private:
  static constexpr int kInputs = 20, kFunctions = 4;
  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  template <size_t... I>
  static std::vector<ElementBinding> MakeBindings(std::index_sequence<I...>);

  GridRef grdBargraph_, grdPageNavigation_, pairs_[(kInputs + kFunctions) / 2], rows_[kInputs + kFunctions];
  plat::xaml::Ref<plat::xaml::Button> keys_[kInputs + kFunctions], btngrdLogique_3_;
  GridRef grdLogique_, grdValeurLogique_;
};

// The 65 bindings: the pair grids of the inputs, their rows and keys, the
// pair grids of the function channels, their rows and keys, the logic row.
template <size_t... I>
std::vector<ElementBinding> BargraphDMM_FT::MakeBindings(std::index_sequence<I...>) {
  using namespace element_binding_detail;
  using Store = bool (*)(CustomUserControl*, plat::xaml::FrameworkElement*);
  static constexpr Store kRows[] = {&StoreAt<&BargraphDMM_FT::rows_, I>...};
  static constexpr Store kKeys[] = {&StoreAt<&BargraphDMM_FT::keys_, I>...};
  static constexpr Store kPairs[] = {&StoreAt<&BargraphDMM_FT::pairs_, I % 12>...};
  static std::deque<std::string> names;
  auto name = [](std::string n) { return names.emplace_back(std::move(n)).c_str(); };
  std::vector<ElementBinding> table = {Bind<&BargraphDMM_FT::grdBargraph_>("grdBargraph"),
                                       Bind<&BargraphDMM_FT::grdPageNavigation_>("grdPageNavigation")};
  auto group = [&](const char* stem, int first, int count) {
    for (int k = 0; k < count / 2; k++)
      table.push_back({name("grd" + (stem + std::to_string(2 * k + 1)) + stem + std::to_string(2 * k + 2)),
                       kPairs[(first + 2 * k) / 2]});
    for (int k = 0; k < count; k++) {
      table.push_back({name("grd" + (stem + std::to_string(k + 1))), kRows[first + k]});
      table.push_back({name("btngrd" + (stem + std::to_string(k + 1)) + "_5"), kKeys[first + k]});
    }
  };
  group("A", 0, kInputs);
  group("FA", kInputs, kFunctions);
  table.push_back(Bind<&BargraphDMM_FT::grdLogique_>("grdLogique"));
  table.push_back(Bind<&BargraphDMM_FT::grdValeurLogique_>("grdValeurLogique"));
  table.push_back(Bind<&BargraphDMM_FT::btngrdLogique_3_>("btngrdLogique_3"));
  return table;
}

std::span<const ElementBinding> BargraphDMM_FT::Bindings() const {
  static const std::vector<ElementBinding> table = MakeBindings(std::make_index_sequence<kInputs + kFunctions>{});
  return table;
}

QAR_USER_CONTROL_FACTORY(BargraphDMM_FT)
