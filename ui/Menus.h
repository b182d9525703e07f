#pragma once
// Menu items with radio groups, and the context menu that shows them.
#include <string>
#include <vector>

#include "Classes.h"
#include "Property.h"
#include "Types.h"

class TMenuItem : public TComponent {
 public:
  explicit TMenuItem(TComponent* Owner);

  Property<std::string> Caption;  // "-" makes a separator
  Property<bool> Enabled;
  // Checking a radio item clears every other radio item of its group under the same parent.
  Property<bool> Checked;
  Property<bool> RadioItem;
  Property<int> GroupIndex;
  TNotifyEvent OnClick;

  void Add(TMenuItem* item);
  const std::vector<TMenuItem*>& Items() const { return items_; }
  TMenuItem* Parent() const { return parent_; }
  bool IsLine() const { return Caption() == "-"; }

  // What choosing the item does: nothing while disabled, else OnClick, which moves the mark.
  void Click();

 private:
  void TurnSiblingsOff();

  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
};

class TPopupMenu : public TComponent {
 public:
  explicit TPopupMenu(TComponent* Owner);

  TMenuItem* const Items;

  // Shows the menu at the screen point and runs the item chosen, if any.
  void Popup(int X, int Y);
};
