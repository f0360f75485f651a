/*
 * Finds ONNX Runtime at run time and yields its API table or a translated message for the user.
 * The candidate list feeds the opener, which turns the first library that loads into a table for
 * the headers' version. A process-wide accessor caches that table behind a mutex and hands it to
 * the C++ wrappers, so wrapper calls have to come after it has succeeded once.
 */
#include "gui/image/OnnxRuntimeLibrary.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>

#include <mutex>

#include "platform/process_paths.h"

namespace zandrel::gui {

namespace {

constexpr const char* kLibraryName = "libonnxruntime.so.1";

QString libraryFolder() { return QString::fromStdString((platform::executable_dir() / "lib").string()); }

}  // namespace

QStringList onnxRuntimeCandidates() {
    return {libraryFolder() + "/" + kLibraryName, QString::fromLatin1(kLibraryName)};
}

std::expected<const OrtApi*, QString> openOnnxRuntime([[maybe_unused]] const QStringList& candidates) {
    QString loadFailure;
#if ZANDREL_HAVE_ONNXRUNTIME
    for (const QString& candidate : candidates) {
        // A path that names no file is only a place we looked; a bare name is for the loader.
        const bool isPath = candidate.contains('/');
        // Skipping a missing path keeps its load error out of loadFailure, so the message reports
        // the bare name's failure instead.
        if (isPath && !QFile::exists(candidate)) continue;
        void* handle = ::dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            // The first failure says most: a library beside the program that does not load.
            const QString failure = QString::fromLocal8Bit(::dlerror());
            if (loadFailure.isEmpty()) loadFailure = failure;
            continue;
        }
        using GetApiBase = const OrtApiBase* (*)();
        auto getApiBase = reinterpret_cast<GetApiBase>(::dlsym(handle, "OrtGetApiBase"));
        const OrtApiBase* base = getApiBase != nullptr ? getApiBase() : nullptr;
        // A library that loads but gives no API base ends the search; later candidates are not
        // tried.
        if (base == nullptr) {
            ::dlclose(handle);
            return std::unexpected(
                QCoreApplication::translate("ImageProcessor", "%1 bir ONNX Runtime kitaplığı değil").arg(candidate));
        }
        // The version of the headers we were built with (29 for ONNX Runtime 1.29): the wrappers
        // call only what that table has.
        const OrtApi* api = base->GetApi(ORT_API_VERSION);
        if (api == nullptr) {
            // The version text is copied into a QString before dlclose, because the original
            // belongs to the library being unloaded.
            const QString version = QString::fromUtf8(base->GetVersionString());
            ::dlclose(handle);
            return std::unexpected(
                QCoreApplication::translate(
                    "ImageProcessor",
                    "ONNX Runtime %1 bu program için çok eski; 1.%2 veya daha yeni bir sürüm gerekiyor")
                    .arg(version)
                    .arg(ORT_API_VERSION));
        }
        // The handle stays open on purpose: the table points into the library's memory.
        return api;
    }
#endif
    if (loadFailure.isEmpty())
        loadFailure =
            QCoreApplication::translate("ImageProcessor", "%1 bulunamadı").arg(QString::fromLatin1(kLibraryName));
    return std::unexpected(
        QCoreApplication::translate("ImageProcessor",
                                    "ONNX Runtime kitaplığı yüklenemedi (%1). %2 dosyasını %3 klasörüne koyun.")
            .arg(loadFailure, QString::fromLatin1(kLibraryName), libraryFolder()));
}

std::expected<const OrtApi*, QString> onnxRuntimeApi() {
    static std::mutex mutex;
    static const OrtApi* api = nullptr;
    // Held during the opening too, so that simultaneous first callers wait for one result instead
    // of each loading the library.
    const std::lock_guard lock(mutex);
    if (api == nullptr) {
        auto opened = openOnnxRuntime(onnxRuntimeCandidates());
        if (!opened) return opened;
        api = *opened;
#if ZANDREL_HAVE_ONNXRUNTIME
        Ort::InitApi(api);
#endif
    }
    return api;
}

}  // namespace zandrel::gui
