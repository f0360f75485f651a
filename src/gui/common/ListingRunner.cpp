#include "gui/common/ListingRunner.h"

#include <QMetaObject>

namespace zandrel::gui {

ListingRunner::~ListingRunner() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

void ListingRunner::start(engine::ListingCommand command, const std::filesystem::path& workingDir,
                          std::chrono::milliseconds timeLimit, Done done) {
    command_ = std::move(command);
    thread_ = std::thread([this, workingDir, timeLimit, done = std::move(done)] {
        engine::ListingResult result = engine::run_listing(command_, workingDir, timeLimit, stop_);
        // The cookies are no longer needed once the tool is gone, however long the runner lives on.
        command_.cookie_file.remove();
        // Posted to the runner: dropped unread when the runner is deleted first.
        QMetaObject::invokeMethod(
            this, [done, result = std::move(result)] { done(result); }, Qt::QueuedConnection);
    });
}

}  // namespace zandrel::gui
