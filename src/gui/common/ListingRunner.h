#pragma once

#include <QObject>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/media/media_listing.h"

namespace zandrel::gui {

// One yt-dlp listing on a thread of its own, so that the window goes on answering while the tool
// runs; its end is reported on the runner's thread. Deleting the runner stops a run still going:
// the tool's whole process group is killed and reaped, and its cookie file deleted, before the
// destructor returns (within some 20 ms).
class ListingRunner : public QObject {
public:
    using Done = std::function<void(const engine::ListingResult& result)>;

    explicit ListingRunner(QObject* parent = nullptr) : QObject(parent) {}
    ~ListingRunner() override;
    ListingRunner(const ListingRunner&) = delete;
    ListingRunner& operator=(const ListingRunner&) = delete;

    // Starts `command` in `workingDir`, killed at `timeLimit`; `done` runs once it ended, never
    // after the runner is gone. Once per runner.
    void start(engine::ListingCommand command, const std::filesystem::path& workingDir,
               std::chrono::milliseconds timeLimit, Done done);

private:
    engine::ListingCommand command_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace zandrel::gui
