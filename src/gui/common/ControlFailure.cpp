/*
 * Reports a failed control result in a modal warning box and stays silent on success.
 */
#include "gui/common/ControlFailure.h"

#include <QMessageBox>

#include "core/error_codes.h"
#include "gui/language/Languages.h"

namespace zandrel::gui {

void showControlFailure(QWidget* parent, const core::Result<>& result) {
    // Success is tested first, so error() is read only from a failure.
    if (result || result.error().code == core::code::invalid_state) return;
    QMessageBox::warning(parent, "Zandrel", translateEngineError(result.error()), QMessageBox::Ok);
}

}  // namespace zandrel::gui
