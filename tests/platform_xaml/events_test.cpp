// Events and delegates: handlers that detach themselves or end the life of
// their own window while the event is raised.
#include <gtest/gtest.h>

#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/layout_manager.h"
#include "platform/xaml/slider.h"
#include "platform/xaml/user_control.h"

namespace {

using namespace plat::xaml;

// A popup whose result handler closes it: the handler removes the popup from
// the page grid and drops the opener's reference while IsEnabledChanged is
// being raised on it.
struct Opener {
  Ref<Grid> page = Grid::Create();
  Ref<UserControl> popup;
  std::vector<bool> seen;
  Ref<Delegate<BoolChangedEventArgs>> result;

  HRESULT OnPopupEnabledChanged(Object* sender, BoolChangedEventArgs* args) {
    if (!sender || !args) return kInvalidArg;
    seen.push_back(args->new_value);
    if (!args->new_value) return kFail;
    auto* uc = static_cast<UserControl*>(sender);
    uc->IsEnabledChanged.Remove(result.get());  // one-shot
    page->Children().Remove(uc);
    popup.reset();  // the last reference
    return kOk;
  }
};

TEST(Events, AResultHandlerThatClosesItsOwnWindowIsClean) {
  Opener o;
  o.popup = UserControl::Create();
  o.popup->SetContent(Grid::Create().get());
  o.page->Children().Add(o.popup.get());
  o.result = MakeDelegate(&o, &Opener::OnPopupEnabledChanged);
  o.popup->IsEnabledChanged.Add(o.result.get());
  UserControl* raw = o.popup.get();
  // The close signal: enabled off, then on.
  Ref<UserControl> closing(raw);
  raw->SetIsEnabled(false);
  closing.reset();  // from here only the raise keeps it alive
  raw = o.popup.get();
  raw->SetIsEnabled(true);
  EXPECT_EQ(o.seen, (std::vector<bool>{false, true}));
  EXPECT_FALSE(o.popup);
  EXPECT_EQ(o.page->Children().Count(), 0u);
}

TEST(Events, HandlersAttachedWhenTheRaiseStartsRunUnlessRemovedOnTheWay) {
  Ref<Slider> s = Slider::Create();
  std::vector<int> calls;
  Ref<Delegate<ValueChangedEventArgs>> second;
  Ref<Delegate<ValueChangedEventArgs>> first =
      MakeDelegate<ValueChangedEventArgs>([&](Object*, ValueChangedEventArgs* a) {
        calls.push_back(1);
        if (calls.size() > 1) return kOk;
        EXPECT_EQ(a->old_value, 0);
        EXPECT_EQ(a->new_value, 4);
        s->ValueChanged.Remove(second.get());  // removed before its turn: not called
        s->ValueChanged.Add(MakeDelegate<ValueChangedEventArgs>([&](Object*, ValueChangedEventArgs*) {
                              calls.push_back(3);
                              return kOk;
                            }).get());  // added during the raise: next time
        return kOk;
      });
  second = MakeDelegate<ValueChangedEventArgs>([&](Object*, ValueChangedEventArgs*) {
    calls.push_back(2);
    return kOk;
  });
  s->ValueChanged.Add(first.get());
  s->ValueChanged.Add(second.get());
  s->SetValue(4);
  EXPECT_EQ(calls, (std::vector<int>{1}));
  EXPECT_EQ(s->ValueChanged.Remove(second.get()), kFail);
  s->SetValue(4);  // no change, no event
  EXPECT_EQ(calls.size(), 1u);
  s->SetValue(99);  // kept within Maximum 10
  EXPECT_EQ(s->GetValue(), 10);
  EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
}

TEST(Events, ChildrenByIndexAndParentLinks) {
  Ref<Grid> g = Grid::Create();
  Ref<Button> a = Button::Create(), b = Button::Create(), c = Button::Create();
  EXPECT_EQ(g->Children().Add(a.get()), kOk);
  EXPECT_EQ(g->Children().Add(c.get()), kOk);
  EXPECT_EQ(g->Children().Insert(1, b.get()), kOk);
  EXPECT_EQ(b->IndexInParent(), 1);
  EXPECT_EQ(c->IndexInParent(), 2);
  EXPECT_EQ(b->Parent(), g.get());
  // An element has one parent.
  Ref<Grid> other = Grid::Create();
  EXPECT_EQ(other->Children().Add(b.get()), kInvalidArg);
  EXPECT_EQ(g->Children().Insert(9, Button::Create().get()), kInvalidArg);
  EXPECT_EQ(g->Children().RemoveAt(0), kOk);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_EQ(a->IndexInParent(), -1);
  EXPECT_EQ(b->IndexInParent(), 0);
  EXPECT_EQ(g->Children().RemoveAt(5), kInvalidArg);
  g->Children().Clear();
  EXPECT_EQ(g->Children().Count(), 0u);
  EXPECT_EQ(c->Parent(), nullptr);
  // A button's content element has the button as parent, which is no panel.
  Ref<Grid> content = Grid::Create();
  a->SetContentElement(content.get());
  EXPECT_EQ(content->Parent(), a.get());
  EXPECT_EQ(content->IndexInParent(), -1);
}

}  // namespace
