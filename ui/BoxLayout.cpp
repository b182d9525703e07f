/*
 * Plain arithmetic that turns measured texts and a set of metrics into the rectangles of the two
 * boxes, keeping nothing between calls. The button is sized first, because its extent goes into
 * the metrics of either box. LayOutQuery then stacks the dialog from top to bottom, and FitQuery
 * grows that result for the title and the prompt's lines. LayOutMessage needs one step, since the
 * text's size is already known when it is called.
 */
#include "BoxLayout.h"

#include <algorithm>

#include "ScreenUnits.h"

namespace {
constexpr int kLinuxMargin = 10;
}  // namespace

ui::Extent ui::ButtonExtent(Extent usual, int widestCaption, int captionRoom, int lineHeight,
                            int linePadding) {
  return {std::max(usual.Width, widestCaption + captionRoom),
          std::max(usual.Height, lineHeight + linePadding)};
}

ui::QueryLayout ui::LayOutQuery(const QueryMetrics& m) {
  const int inner = m.Width - 2 * m.Margin;
  const int promptTop = m.Margin;
  const int editTop = promptTop + m.PromptHeight + m.PromptGap;
  const int buttonsTop = editTop + m.EditHeight + m.ButtonsGap;
  const int pair = 2 * m.Button.Width + m.ButtonSpacing;
  // With kWindowsQuery, inner is 164 and pair is 108, so OK starts at 8 + 28 = 36 and Cancel ends
  // at 144, leaving 36 on either side.
  const int okLeft = m.ButtonsCentred ? m.Margin + (inner - pair) / 2 : m.Width - m.Margin - pair;
  QueryLayout layout;
  layout.Dialog = {m.Width, buttonsTop + m.Button.Height + m.BottomMargin};
  layout.Prompt = {m.Margin, promptTop, inner, m.PromptHeight};
  layout.Edit = {m.Margin, editTop, inner, m.EditHeight};
  layout.Ok = {okLeft, buttonsTop, m.Button.Width, m.Button.Height};
  layout.Cancel = {okLeft + m.Button.Width + m.ButtonSpacing, buttonsTop, m.Button.Width,
                   m.Button.Height};
  return layout;
}

ui::QueryLayout ui::FitQuery(QueryLayout layout, bool buttonsCentred, int titleNeeds,
                             const std::function<int(int width)>& promptHeightAt) {
  const int wider = std::max(0, titleNeeds - layout.Dialog.Width);
  layout.Dialog.Width += wider;
  layout.Prompt.Width += wider;
  layout.Edit.Width += wider;
  const int buttonsMove = buttonsCentred ? wider / 2 : wider;
  layout.Ok.Left += buttonsMove;
  layout.Cancel.Left += buttonsMove;

  // Measured only after the widening above, because a wider prompt may wrap into fewer lines;
  // asking at the old width could leave the dialog too tall.
  const int taller = std::max(0, promptHeightAt(layout.Prompt.Width) - layout.Prompt.Height);
  layout.Prompt.Height += taller;
  for (Rect* below : {&layout.Edit, &layout.Ok, &layout.Cancel}) below->Top += taller;
  layout.Dialog.Height += taller;
  return layout;
}

ui::MessageLayout ui::LayOutMessage(const MessageMetrics& m, Extent text, bool marked) {
  // A margin of 10 and a mark of 32 put the text at 52; without a mark it starts at 20.
  const int textLeft = marked ? 2 * m.Margin + m.MarkSize : 2 * m.Margin;
  const int bodyHeight = marked ? std::max(text.Height, m.MarkSize) : text.Height;
  const int width = std::max(textLeft + text.Width + 2 * m.Margin, m.Button.Width + 4 * m.Margin);
  // The body starts one margin down, hence two margins here. With a margin of 10, a mark of 32 and
  // a text 15 high, the mark is at 10, the text at 18 and the button at 52.
  const int buttonTop = 2 * m.Margin + bodyHeight;
  MessageLayout layout;
  layout.Box = {width, buttonTop + m.Button.Height + m.Margin};
  if (marked)
    layout.Mark = {m.Margin, m.Margin + (bodyHeight - m.MarkSize) / 2, m.MarkSize, m.MarkSize};
  layout.Text = {textLeft, m.Margin + (bodyHeight - text.Height) / 2, text.Width, text.Height};
  layout.Ok = {(width - m.Button.Width) / 2, buttonTop, m.Button.Width, m.Button.Height};
  return layout;
}

ui::Extent ui::LinuxButton(int dpi, int widestCaption, int lineHeight) {
  return ButtonExtent({ToPixels(80, dpi), ToPixels(25, dpi)}, widestCaption,
                      ToPixels(2 * kLinuxMargin, dpi), lineHeight, ToPixels(8, dpi));
}

// PromptHeight stays 0, so the layout has no room for the prompt until FitQuery adds its whole
// measured height.
ui::QueryMetrics ui::LinuxQuery(int dpi, Extent button) {
  const int margin = ToPixels(kLinuxMargin, dpi);
  return {.Margin = margin,
          .Width = ToPixels(340, dpi),
          .PromptGap = ToPixels(4, dpi),
          .EditHeight = button.Height,
          .ButtonsGap = margin,
          .Button = button,
          .ButtonSpacing = margin,
          .BottomMargin = margin};
}

int ui::LinuxQueryTitleNeeds(int dpi, int titleWidth) {
  return titleWidth + ToPixels(120, dpi);
}

int ui::WindowsQueryTitleNeeds(int dpi, int titleWidth, const TitleBar& bar) {
  return titleWidth + bar.IconWidth + 2 * bar.ButtonWidth + 4 * bar.FrameWidth + ToPixels(16, dpi);
}

ui::MessageMetrics ui::LinuxMessage(int dpi, Extent button) {
  return {ToPixels(kLinuxMargin, dpi), button, ToPixels(32, dpi)};
}

std::string ui::ShownAsItIs(const std::string& text) {
  std::string shown;
  shown.reserve(text.size());
  for (char c : text) {
    shown += c;
    // The second '@' follows the first at once, so "a@b" becomes "a@@b".
    if (c == '@') shown += '@';
  }
  return shown;
}
