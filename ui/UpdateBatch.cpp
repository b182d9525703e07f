/*
 * Holds back window updates while a shared depth counter is above zero. DeferUpdate fills one list
 * with at most one entry per key, and the end of the outermost batch or the start of a modal pause
 * empties it.
 */
#include "UpdateBatch.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Guard.h"

namespace {
int batchDepth = 0;
std::vector<std::pair<const void*, std::function<void()>>> waiting;

void CarryOutWaiting() {
  // An update may start a batch of its own or defer more: take the list first.
  auto updates = std::exchange(waiting, {});
  for (auto& [key, update] : updates) ui::Guarded(update);
}
}  // namespace

ui::UpdateBatch::UpdateBatch() noexcept {
  ++batchDepth;
}

ui::UpdateBatch::~UpdateBatch() {
  // The depth is already 0 when the list runs, so an update that defers another has it run at
  // once.
  if (--batchDepth == 0) CarryOutWaiting();
}

ui::ModalPause::ModalPause() noexcept : depth_(std::exchange(batchDepth, 0)) {
  CarryOutWaiting();
}

ui::ModalPause::~ModalPause() {
  // Deferral resumes at the saved depth: paused inside two batches, it returns to 2.
  batchDepth = depth_;
}

bool ui::UpdatesDeferred() {
  return batchDepth > 0;
}

void ui::DeferUpdate(const void* key, std::function<void()> update) {
  if (batchDepth == 0) {
    update();
    return;
  }
  const auto same = std::find_if(waiting.begin(), waiting.end(),
                                 [key](const auto& entry) { return entry.first == key; });
  if (same != waiting.end())
    same->second = std::move(update);
  else
    waiting.emplace_back(key, std::move(update));
}

void ui::CancelUpdate(const void* key) {
  std::erase_if(waiting, [key](const auto& entry) { return entry.first == key; });
}
