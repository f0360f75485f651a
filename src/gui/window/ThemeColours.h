#pragma once

namespace zandrel::gui {

// Whether the platform's own window colour is dark, as it was before the program installed a
// palette of its own (the first call reads it: make that before the first theme is applied).
bool systemPrefersDark();

// Installs the light or the dark theme's palette, tool-tip palette and style sheet on the whole
// application.
void applyThemeColours(bool dark);

}  // namespace zandrel::gui
