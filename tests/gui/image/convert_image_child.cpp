// Converts one image as the program does, in a process of its own, for tests that end it midway.
//   convert_image_child FILE FORMAT
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

#include "gui/image/ImageProcessor.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) return 2;
    QString error;
    const QString result = zandrel::gui::convertImageFile(QFile::decodeName(argv[1]), argv[2], false, error);
    std::printf("%s\n", qPrintable(result.isEmpty() ? error : result));
    return result.isEmpty() ? 1 : 0;
}
