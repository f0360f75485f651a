#pragma once

namespace zandrel::gui {

// Sets the application font from the settings.
void applyAppFont();

}  // namespace zandrel::gui
