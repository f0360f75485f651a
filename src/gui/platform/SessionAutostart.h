#pragma once

namespace zandrel::gui {

// Starts the program with the user's session (the XDG autostart entry) or stops doing so.
void setStartWithSession(bool enable);

}  // namespace zandrel::gui
