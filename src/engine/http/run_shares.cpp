#include "engine/http/run_shares.h"

namespace zandrel::engine {

std::shared_ptr<TrustedShare> RunShares::current(const std::string& ca_file) {
    std::lock_guard lock(mutex_);
    if (!current_ || current_->trust.ca_file() != ca_file || !current_->trust.current()) {
        current_ = std::make_shared<TrustedShare>(ca_file);
    }
    return current_;
}

}  // namespace zandrel::engine
