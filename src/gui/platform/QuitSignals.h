#pragma once

namespace zandrel::gui {

// SIGTERM, SIGINT and SIGHUP (the session ending, Ctrl+C) quit the event loop, so that the quit
// handler saves every download as on an orderly exit.
void quitOnTerminationSignals();

}  // namespace zandrel::gui
