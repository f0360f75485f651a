#pragma once

#include "core/error.h"

class QWidget;

namespace zandrel::gui {

// Tells the user, above `parent`, why a control they used failed. A refusal for the download's
// state is not told: the download just moved on, and the window shows the state it is in.
void showControlFailure(QWidget* parent, const core::Result<>& result);

}  // namespace zandrel::gui
