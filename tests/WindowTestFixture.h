#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Forms.h"
#include "HeadlessBackend.h"
#include "Unit1.h"

// A fresh 1920 × 1080 fake desktop with the clock's window made on it, as the program makes it.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The fake desktop's monitors and densities, set before the program starts.
  virtual void SetUpDesktop() {}

  headless::FakeDesktop& desktop = headless::TheFakeDesktop();
  HWND form = nullptr;
  HWND label = nullptr;

  const ui::FormLook& Window() { return desktop.At(form).form; }
  const ui::LabelLook& Shown() { return desktop.At(label).label; }
  // The middle of the window on the screen.
  int MiddleX() { return Window().Left + Window().Width / 2; }
  int MiddleY() { return Window().Top + Window().Height / 2; }
  // Lets whole seconds pass on the clock the timers run on.
  void Seconds(int count) { desktop.Advance(count * 1000); }
  // Right-clicks the window and chooses the row with this caption.
  void Choose(const std::string& caption) {
    desktop.ChooseFromContextMenu(MiddleX(), MiddleY(), caption);
  }
  void AnswerQuery(std::optional<std::string> typed);

 private:
  std::unique_ptr<ApplicationScope> scope_;
};
