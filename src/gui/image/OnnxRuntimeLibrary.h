#pragma once

#if ZANDREL_HAVE_ONNXRUNTIME
// The runtime is opened with dlopen on first use, never linked: the C++ wrappers get their API
// table from us instead of calling OrtGetApiBase themselves.
#define ORT_API_MANUAL_INIT
#include <onnxruntime_cxx_api.h>
#undef ORT_API_MANUAL_INIT
#else
// Built without the runtime's headers: no runtime is ever opened (see openOnnxRuntime).
struct OrtApi;
#endif

#include <QString>
#include <QStringList>
#include <expected>

namespace zandrel::gui {

// Where the runtime is looked for, in order: lib/libonnxruntime.so.1 beside the program, then the
// bare name for the loader's own search path.
QStringList onnxRuntimeCandidates();

// Opens the first candidate that loads and takes from it the API table of our headers' version.
// The library stays loaded for the rest of the process. On failure: a cause a user can act on.
// A build without the headers fails as when no candidate exists.
std::expected<const OrtApi*, QString> openOnnxRuntime(const QStringList& candidates);

// The API table of onnxRuntimeCandidates(), opened once per process and handed to the C++
// wrappers; a failure is tried again on the next call.
std::expected<const OrtApi*, QString> onnxRuntimeApi();

}  // namespace zandrel::gui
