#pragma once

#include <atomic>

namespace zandrel::engine {

// An atomic value that records can copy: copying loads the source's current
// value and stores it, so copying a record another thread is updating is safe.
template <typename T>
class CopyableAtomic {
public:
    CopyableAtomic() noexcept : value_(T{}) {}
    CopyableAtomic(T v) noexcept : value_(v) {}  // NOLINT: implicit by design
    CopyableAtomic(const CopyableAtomic& other) noexcept : value_(other.load()) {}
    CopyableAtomic& operator=(const CopyableAtomic& other) noexcept {
        store(other.load());
        return *this;
    }
    CopyableAtomic& operator=(T v) noexcept {
        store(v);
        return *this;
    }

    T load(std::memory_order order = std::memory_order_acquire) const noexcept { return value_.load(order); }
    void store(T v, std::memory_order order = std::memory_order_release) noexcept { value_.store(v, order); }
    operator T() const noexcept { return load(); }  // NOLINT: implicit by design

    T exchange(T v) noexcept { return value_.exchange(v, std::memory_order_acq_rel); }
    bool compare_exchange(T& expected, T desired) noexcept {
        return value_.compare_exchange_strong(expected, desired, std::memory_order_acq_rel);
    }
    // clang-format 14 runs a requires clause into the declaration after it.
    // clang-format off
    T fetch_add(T v) noexcept
        requires std::is_integral_v<T>
    {
        return value_.fetch_add(v, std::memory_order_acq_rel);
    }
    // clang-format on

private:
    std::atomic<T> value_;
};

}  // namespace zandrel::engine
