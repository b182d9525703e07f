/*
 * Keeps one radio mark per group and turns a menu choice into a click. Popup gives the backend the
 * rows in item order, so the index it returns picks the item to click.
 */
#include "Menus.h"

#include "Backend.h"
#include "UpdateBatch.h"

TMenuItem::TMenuItem(TComponent* Owner)
    : TComponent(Owner), Enabled(true), Checked(false, [this] {
        // Runs only when Checked is set, so RadioItem, GroupIndex and the parent must be in place
        // before.
        if (Checked() && RadioItem()) TurnSiblingsOff();
      }) {}

void TMenuItem::Add(TMenuItem* item) {
  item->parent_ = this;
  items_.push_back(item);
}

void TMenuItem::TurnSiblingsOff() {
  if (!parent_) return;
  for (TMenuItem* sibling : parent_->items_)
    if (sibling != this && sibling->RadioItem() && sibling->GroupIndex() == GroupIndex())
      sibling->Checked.Store(false);
}

void TMenuItem::Click() {
  if (!Enabled()) return;
  if (OnClick) OnClick(this);
}

TPopupMenu::TPopupMenu(TComponent* Owner) : TComponent(Owner), Items(new TMenuItem(this)) {}

void TPopupMenu::Popup(int X, int Y) {
  std::vector<ui::MenuRow> rows;
  for (const TMenuItem* item : Items->Items())
    rows.push_back(
        {item->Caption(), item->IsLine(), item->Enabled(), item->Checked(), item->RadioItem()});
  std::optional<std::size_t> chosen;
  {
    // The pause ends with this block, before the chosen item's OnClick runs.
    const ui::ModalPause pause;
    chosen = ui::CurrentBackend().TrackPopupMenu(rows, X, Y);
  }
  if (chosen && *chosen < Items->Items().size()) {
    TMenuItem* item = Items->Items()[*chosen];
    if (!item->IsLine()) item->Click();
  }
}
