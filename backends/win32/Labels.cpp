// Labels: their place, the font fitted to their width, and their painting.
#include "Colour.h"
#include "Dpi.h"
#include "LabelFont.h"
#include "LookChange.h"
#include "SysUtils.h"
#include "TextFit.h"
#include "Win32Backend.h"

namespace win32 {
namespace {

// The look's font at a pixel height, of a cell or a character as the look asks (ui::FontHeight).
HFONT MakeFont(const ui::LabelLook& look, int pixels, bool cell) {
  const HFONT font =
      CreateFontA(cell ? pixels : -pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                  DEFAULT_PITCH | FF_DONTCARE, look.FontName.c_str());
  if (!font) throw Exception("Cannot make the font " + look.FontName);
  return font;
}

int TextWidth(HDC dc, HFONT font, const std::string& text) {
  const HGDIOBJ previous = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, previous);
  return extent.cx;
}

}  // namespace

HWND Win32Backend::CreateLabel(HWND form, const ui::LabelLook& look) {
  const int dpi = FormDpi(form);
  const HWND window = CreateWindowExA(0, LabelClass(), look.Caption.c_str(), WS_CHILD | WS_VISIBLE,
                                      ui::ToPixels(look.Left, dpi), ui::ToPixels(look.Top, dpi),
                                      ui::ToPixels(look.Width, dpi), ui::ToPixels(look.Height, dpi),
                                      form, nullptr, instance_, nullptr);
  if (!window) throw Exception("Cannot create the label " + look.Caption);
  Label& label = labels_[window] = Label{look, nullptr};
  FitLabelFont(window, label);
  return window;
}

void Win32Backend::UpdateLabel(HWND window, const ui::LabelLook& look) {
  const auto found = labels_.find(window);
  if (found == labels_.end()) return;
  Label& label = found->second;
  const ui::LabelChange change = ui::ChangeOf(label.look, look);
  label.look = look;
  // The window text is the caption, for screen readers.
  if (change.Caption) SetWindowTextA(window, look.Caption.c_str());
  if (change.Place) PlaceLabel(window, label);
  if (change.Fit) FitLabelFont(window, label);
  InvalidateRect(window, nullptr, FALSE);
}

void Win32Backend::PlaceLabel(HWND window, const Label& label) const {
  const ui::LabelLook& look = label.look;
  const int dpi = FormDpi(GetParent(window));
  SetWindowPos(window, nullptr, ui::ToPixels(look.Left, dpi), ui::ToPixels(look.Top, dpi),
               ui::ToPixels(look.Width, dpi), ui::ToPixels(look.Height, dpi),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

HDC Win32Backend::MeasuringDc() {
  if (!measuringDc_) measuringDc_ = CreateCompatibleDC(nullptr);
  return measuringDc_;
}

void Win32Backend::FitLabelFont(HWND window, Label& label) {
  const ui::LabelLook& look = label.look;
  const int dpi = FormDpi(GetParent(window));
  // Measured in pixels, as the label's own DC would: both map one unit to one pixel.
  const HDC dc = MeasuringDc();
  if (!dc) throw Exception("Cannot measure the label " + look.Caption);
  // The font the look asks for, or the largest smaller one at which the caption fits.
  HFONT fitted = nullptr;
  try {
    const ui::FontHeight wanted = ui::WantedFontHeight(look.FontHeight, dpi);
    int measured = 0;
    const int size =
        wanted.Pixels == 0
            ? 0
            : ui::FittingFontSize(wanted.Pixels, ui::ToPixels(look.Width, dpi), [&](int pixels) {
                const HFONT font = MakeFont(look, pixels, wanted.Cell);
                if (fitted) DeleteObject(fitted);
                fitted = font;
                measured = pixels;
                return TextWidth(dc, font, look.Caption);
              });
    if (!fitted || size != measured) {
      const HFONT font = MakeFont(look, size, wanted.Cell);
      if (fitted) DeleteObject(fitted);
      fitted = font;
    }
  } catch (...) {
    if (fitted) DeleteObject(fitted);
    throw;
  }
  if (label.font) DeleteObject(label.font);
  label.font = fitted;
}

void Win32Backend::PaintLabel(HWND window, HDC dc) {
  const auto found = labels_.find(window);
  if (found == labels_.end()) return;
  const Label& label = found->second;
  RECT client;
  GetClientRect(window, &client);
  const HGDIOBJ previousFont = SelectObject(dc, label.font);
  SetTextColor(dc, ToColorRef(label.look.FontColor));
  SetBkColor(dc, ToColorRef(label.look.Color));
  SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  const std::string& text = label.look.Caption;
  const int length = static_cast<int>(text.size());
  SIZE extent{};
  GetTextExtentPoint32A(dc, text.c_str(), length, &extent);
  const int x = ui::TextLeft(label.look.Alignment, client.right, extent.cx);
  // Background and text in one call: every pixel is drawn once, so nothing flickers.
  ExtTextOutA(dc, x, 0, ETO_OPAQUE | ETO_CLIPPED, &client, text.c_str(), static_cast<UINT>(length),
              nullptr);
  SelectObject(dc, previousFont);
}

}  // namespace win32
