// The proxy string of the session: any text gives no proxy or one URL with a scheme, and only one.
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "gui/platform/SystemProxy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString url = zandrel::gui::proxyUrlFromProxyString(text);
    if (!url.isEmpty() &&
        (!url.contains(QLatin1String("://")) || url.contains(QLatin1Char(';')) || url != url.trimmed())) {
        std::abort();
    }
    return 0;
}
