#include "Classes.h"

#include <algorithm>

TComponent::TComponent(TComponent* Owner) : owner_(Owner) {
  if (owner_) owner_->owned_.emplace_back(this);
}

TComponent::~TComponent() {
  // Last made, first freed, so nothing outlives what it was made after.
  while (!owned_.empty()) {
    std::unique_ptr<TComponent> last = std::move(owned_.back());
    owned_.pop_back();
    last->owner_ = nullptr;
  }
  // Destroyed other than by its owner (a constructor that threw): the owner must forget it.
  if (owner_) {
    auto& siblings = owner_->owned_;
    auto self = std::find_if(siblings.begin(), siblings.end(),
                             [this](const auto& owned) { return owned.get() == this; });
    if (self != siblings.end()) {
      [[maybe_unused]] TComponent* released = self->release();
      siblings.erase(self);
    }
  }
}
