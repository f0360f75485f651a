#pragma once

namespace zandrel::gui {

// Whether the active window (_NET_ACTIVE_WINDOW of the root window) is full screen
// (_NET_WM_STATE_FULLSCREEN). Without an X11 display (Wayland without XWayland, offscreen) the
// answer is always no, and one INF line says why, once.
bool activeWindowIsFullScreen();

}  // namespace zandrel::gui
