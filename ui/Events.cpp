// Where events from the backend enter the components, and the batching of what they ask back.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

#include "Backend.h"
#include "Forms.h"
#include "UpdateBatch.h"

// ---- events ---------------------------------------------------------------------------------

namespace {
// The last resort, without the printf family (which would weigh more than the rest of it).
void SayOnStandardError(const char* text) {
  std::fputs("Dorvane: ", stderr);
  std::fputs(text, stderr);
  std::fputc('\n', stderr);
}
}  // namespace

// Must be called while an exception is being handled, since both HandleException and the bare
// throw rethrow the current one. If showing the error throws in turn, the handlers below catch
// that and write it to standard error.
void ui::ReportException() noexcept {
  try {
    if (Application) {
      Application->HandleException(nullptr);
      return;
    }
    throw;
  } catch (const Exception& error) {
    SayOnStandardError(error.Message.c_str());
  } catch (const std::exception& error) {
    SayOnStandardError(error.what());
  } catch (...) {
    SayOnStandardError("an error that could not be shown");
  }
}

void ui::NativeEvents::NativeMouseDown(TMouseButton button, TShiftState shift, int x,
                                       int y) noexcept {
  ui::Guarded([&] { MouseDownEvent(button, shift, x, y); });
}

void ui::NativeEvents::NativeMouseMove(TShiftState shift, int x, int y) noexcept {
  ui::Guarded([&] { MouseMoveEvent(shift, x, y); });
}

void ui::NativeEvents::NativeMouseUp(TMouseButton button, TShiftState shift, int x,
                                     int y) noexcept {
  ui::Guarded([&] { MouseUpEvent(button, shift, x, y); });
}

void ui::NativeEvents::NativeMoved(int left, int top) noexcept {
  ui::Guarded([&] { MovedEvent(left, top); });
}

void ui::NativeEvents::NativeCloseRequest() noexcept {
  ui::Guarded([&] { CloseRequestEvent(); });
}

// ---- batched updates --------------------------------------------------------------------------

namespace {
// Open batches, nested ones included; at 0 updates run at once.
int batchDepth = 0;
// In order of first request, with at most one entry per key.
std::vector<std::pair<const void*, std::function<void()>>> waiting;

void CarryOutWaiting() {
  // An update may start a batch of its own or defer more: take the list first.
  auto updates = std::exchange(waiting, {});
  // Each update has its own guard, so one that fails does not stop the rest.
  for (auto& [key, update] : updates) ui::Guarded(update);
}
}  // namespace

ui::UpdateBatch::UpdateBatch() noexcept {
  ++batchDepth;
}

ui::UpdateBatch::~UpdateBatch() {
  // With two nested batches the inner end takes the depth from 2 to 1 and sends nothing; the outer
  // end reaches 0 and sends the list.
  if (--batchDepth == 0) CarryOutWaiting();
}

// Setting the depth to 0 before sending the list makes updates requested during the modal box show
// at once, although a batch is still open around it.
ui::ModalPause::ModalPause() noexcept : depth_(std::exchange(batchDepth, 0)) {
  CarryOutWaiting();
}

ui::ModalPause::~ModalPause() {
  // The enclosing batches can then count down to 0 as if there had been no pause.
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
  // A repeated key keeps its place in the list but takes the newer update.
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
