#pragma once

// std::expected for a standard library that declares it only for compilers it trusts with it:
// libstdc++ 12 hides <expected> from clang 14, which lacks conditionally trivial destructors.
// Only the fuzz build (clang 14) includes this; the members are the ones the program uses, with
// the standard's meaning, so that the code reads the same under both compilers.

#include <cstdlib>
#include <type_traits>
#include <utility>
#include <variant>

namespace zandrel::core::compat {

template <typename E>
class unexpected {
public:
    // clang-format 14 runs a requires clause into the declaration after it.
    // clang-format off
    template <typename G = E>
        requires(!std::is_same_v<std::remove_cvref_t<G>, unexpected> && std::is_constructible_v<E, G>)
    constexpr explicit unexpected(G&& error) : error_(std::forward<G>(error)) {}
    // clang-format on

    constexpr const E& error() const& noexcept { return error_; }
    constexpr E& error() & noexcept { return error_; }
    constexpr E&& error() && noexcept { return std::move(error_); }

private:
    E error_;
};

template <typename E>
unexpected(E) -> unexpected<E>;

template <typename T>
struct is_unexpected : std::false_type {};
template <typename E>
struct is_unexpected<unexpected<E>> : std::true_type {};

template <typename T, typename E>
class expected {
public:
    using value_type = T;
    using error_type = E;

    constexpr expected() : state_(std::in_place_index<0>) {}

    // clang-format off
    template <typename U = T>
        requires(!std::is_same_v<std::remove_cvref_t<U>, expected> && !is_unexpected<std::remove_cvref_t<U>>::value &&
                 !std::is_same_v<std::remove_cvref_t<U>, std::in_place_t> && std::is_constructible_v<T, U>)
    constexpr explicit(!std::is_convertible_v<U, T>) expected(U&& value)
        : state_(std::in_place_index<0>, std::forward<U>(value)) {}
    // clang-format on

    template <typename G>
    constexpr expected(const unexpected<G>& failure) : state_(std::in_place_index<1>, failure.error()) {}
    template <typename G>
    constexpr expected(unexpected<G>&& failure) : state_(std::in_place_index<1>, std::move(failure).error()) {}

    template <typename... Args>
    constexpr explicit expected(std::in_place_t, Args&&... args)
        : state_(std::in_place_index<0>, std::forward<Args>(args)...) {}

    constexpr bool has_value() const noexcept { return state_.index() == 0; }
    constexpr explicit operator bool() const noexcept { return has_value(); }

    constexpr const T& operator*() const& noexcept { return *std::get_if<0>(&state_); }
    constexpr T& operator*() & noexcept { return *std::get_if<0>(&state_); }
    constexpr T&& operator*() && noexcept { return std::move(*std::get_if<0>(&state_)); }
    constexpr const T* operator->() const noexcept { return std::get_if<0>(&state_); }
    constexpr T* operator->() noexcept { return std::get_if<0>(&state_); }

    // The program never calls value() on a failure; the standard throws there, this stops.
    constexpr const T& value() const& { return has_value() ? **this : (std::abort(), **this); }
    constexpr T& value() & { return has_value() ? **this : (std::abort(), **this); }
    constexpr T&& value() && { return has_value() ? std::move(**this) : (std::abort(), std::move(**this)); }

    constexpr const E& error() const& noexcept { return *std::get_if<1>(&state_); }
    constexpr E& error() & noexcept { return *std::get_if<1>(&state_); }
    constexpr E&& error() && noexcept { return std::move(*std::get_if<1>(&state_)); }

    template <typename U>
    constexpr T value_or(U&& fallback) const& {
        return has_value() ? **this : static_cast<T>(std::forward<U>(fallback));
    }
    template <typename U>
    constexpr T value_or(U&& fallback) && {
        return has_value() ? std::move(**this) : static_cast<T>(std::forward<U>(fallback));
    }

private:
    std::variant<T, E> state_;
};

template <typename E>
class expected<void, E> {
public:
    using value_type = void;
    using error_type = E;

    constexpr expected() = default;
    template <typename G>
    constexpr expected(const unexpected<G>& failure) : error_(std::in_place_index<1>, failure.error()) {}
    template <typename G>
    constexpr expected(unexpected<G>&& failure) : error_(std::in_place_index<1>, std::move(failure).error()) {}

    constexpr bool has_value() const noexcept { return error_.index() == 0; }
    constexpr explicit operator bool() const noexcept { return has_value(); }
    constexpr void operator*() const noexcept {}
    constexpr void value() const {
        if (!has_value()) std::abort();
    }

    constexpr const E& error() const& noexcept { return *std::get_if<1>(&error_); }
    constexpr E& error() & noexcept { return *std::get_if<1>(&error_); }
    constexpr E&& error() && noexcept { return std::move(*std::get_if<1>(&error_)); }

private:
    std::variant<std::monostate, E> error_;
};

}  // namespace zandrel::core::compat

// The code names std::expected and std::unexpected, as it will once the library offers them.
namespace std {
using zandrel::core::compat::expected;
using zandrel::core::compat::unexpected;
}  // namespace std
