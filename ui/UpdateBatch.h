#pragma once
// Collects what a run of handlers asks of the window system, so that a catch-up of many missed
// ticks reaches it once: the last look of each label and one raise of each window.
#include <functional>

namespace ui {

// While a batch exists (batches nest), updates given to DeferUpdate wait. When the outermost batch
// ends, each key's last update is carried out, in the order the keys first came.
class UpdateBatch {
 public:
  UpdateBatch() noexcept;
  ~UpdateBatch();
  UpdateBatch(const UpdateBatch&) = delete;
  UpdateBatch& operator=(const UpdateBatch&) = delete;
};

// A modal loop (menu, dialog, message box) is about to run: what waits is carried out, and the
// loop's own events act at once until the pause ends; then the batch under way goes on.
class ModalPause {
 public:
  ModalPause() noexcept;
  ~ModalPause();
  ModalPause(const ModalPause&) = delete;
  ModalPause& operator=(const ModalPause&) = delete;

 private:
  int depth_;
};

bool UpdatesDeferred();
// Runs the update now, or keeps it for the end of the batch under way, replacing an earlier update
// of the same key.
void DeferUpdate(const void* key, std::function<void()> update);
// Forgets the waiting update of this key, whose object goes away.
void CancelUpdate(const void* key);

}  // namespace ui
