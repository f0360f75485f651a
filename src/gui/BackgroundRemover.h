#pragma once

#include <QImage>
#include <QString>

namespace zandrel::gui {

// The image with its background made transparent (8-bit RGBA), or a null image with `error` set.
QImage removeBackground(const QImage& image, QString& error);

}  // namespace zandrel::gui
