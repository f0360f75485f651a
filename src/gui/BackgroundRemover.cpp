#include "gui/BackgroundRemover.h"

#include <QCoreApplication>

namespace zandrel::gui {

// Placeholder until the segmentation model is wired in: it says so instead of pretending.
QImage removeBackground(const QImage&, QString& error) {
    error = QCoreApplication::translate("ImageProcessor", "Arka plan temizlenemedi: %1").arg("not available yet");
    return {};
}

}  // namespace zandrel::gui
