#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "base/Assert.h"
#include "base/Error.h"

// How the code reports that something went wrong:
//
// - A Result<T> when the caller can do something about it: the operation reads data it does
//   not control (a file, a resource, a script, JSON text, bytes from the network) or asks the
//   system for something that can be refused (write a file). The Result holds the value or an
//   Error with its context; each caller either handles it or adds what it knows and passes it
//   up. A function that only succeeds or fails returns Result<void>.
//
//     Result<DecodedSettings> DecodeSettings(std::string_view text) {
//       SLOTS_TRY(const SortedJson document, ParseSortedJson(text));
//       if (!document.is_object()) return Error("not a settings file");
//       ...
//     }
//     Result<MachineConfig> ParseMachine(std::string_view text, std::string_view fileName) {
//       return ReadAndCheck(text, fileName).WithSource(std::string(fileName));
//     }
//
// - A log line when the game carries on without the data: the component that gives up on it
//   (a scene that cannot load its machine, a table that failed) logs the Error's ToString()
//   once, where it decides to carry on. Loaders return the Result and leave the logging to
//   their caller, so a fault is logged once and a test can read it without the log.
//
// - An assertion (Assert.h) when the code itself is wrong: a caller broke the contract of the
//   function it called. Bad data never asserts.
//
// Reading the value of a failed Result, or the error of a successful one, is a programmer error.
template <class T>
class Result;

namespace result_detail {
// What a Result<T> takes as its value: anything T is made from, except the Result itself or an Error.
template <class U, class T>
concept ValueFor = std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, ::Error> &&
                   !std::is_same_v<std::remove_cvref_t<U>, Result<T>>;

// The context a failure picks up on its way up, the same for both kinds of Result; a success
// passes through unchanged.
template <class Self>
class Context {
public:
  Self WithSource(std::string source) && {
    return Annotated([&](::Error& e) { e.WithSource(std::move(source)); });
  }
  Self WithKey(std::string key) && {
    return Annotated([&](::Error& e) { e.WithKey(std::move(key)); });
  }
  Self WithLine(int line) && {
    return Annotated([&](::Error& e) { e.WithLine(line); });
  }
  Self WithOffset(std::size_t offset) && {
    return Annotated([&](::Error& e) { e.WithOffset(offset); });
  }

private:
  template <class Edit>
  Self Annotated(Edit edit) {
    Self& self = static_cast<Self&>(*this);
    if (!self.Ok()) edit(self.FailedError());
    return std::move(self);
  }
};
}  // namespace result_detail

template <class T>
class [[nodiscard]] Result : public result_detail::Context<Result<T>> {
public:
  using ValueType = T;

  // ValueFor keeps Results and Errors away from this constructor, so it hides no copy or move
  // constructor (the check only understands enable_if, not constraints).
  // NOLINTBEGIN(bugprone-forwarding-reference-overload)
  template <class U = T>
  requires result_detail::ValueFor<U, T> Result(U&& value) : state_(std::in_place_index<0>, std::forward<U>(value)) {}
  // NOLINTEND(bugprone-forwarding-reference-overload)
  Result(::Error error) : state_(std::in_place_index<1>, std::move(error)) {}

  bool Ok() const { return state_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  T& Value() & { return std::get<0>(Checked(true)); }
  const T& Value() const& { return std::get<0>(Checked(true)); }
  T&& Value() && { return std::get<0>(std::move(Checked(true))); }
  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }
  T& operator*() & { return Value(); }
  const T& operator*() const& { return Value(); }
  T&& operator*() && { return std::move(*this).Value(); }

  template <class U>
  T ValueOr(U&& fallback) const& {
    return Ok() ? std::get<0>(state_) : static_cast<T>(std::forward<U>(fallback));
  }

  const ::Error& Error() const& { return std::get<1>(Checked(false)); }
  ::Error&& Error() && { return std::get<1>(std::move(Checked(false))); }

private:
  std::variant<T, ::Error>& Checked(bool wantValue) {
    SLOTS_ASSERT(Ok() == wantValue, wantValue ? "read the value of a failed Result; check Ok() first"
                                              : "read the error of a successful Result; check Ok() first");
    return state_;
  }
  const std::variant<T, ::Error>& Checked(bool wantValue) const {
    return const_cast<Result*>(this)->Checked(wantValue);
  }
  friend class result_detail::Context<Result>;
  ::Error& FailedError() { return std::get<1>(state_); }

  std::variant<T, ::Error> state_;
};

// Success, or an Error.
template <>
class [[nodiscard]] Result<void> : public result_detail::Context<Result<void>> {
public:
  using ValueType = void;

  Result() = default;
  Result(::Error error) : error_(std::move(error)), failed_(true) {}

  bool Ok() const { return !failed_; }
  explicit operator bool() const { return Ok(); }

  // Lets SLOTS_TRY treat both kinds of Result alike.
  void Value() const { SLOTS_ASSERT(Ok(), "read the value of a failed Result; check Ok() first"); }

  const ::Error& Error() const& {
    SLOTS_ASSERT(!Ok(), "read the error of a successful Result; check Ok() first");
    return error_;
  }
  ::Error&& Error() && {
    SLOTS_ASSERT(!Ok(), "read the error of a successful Result; check Ok() first");
    return std::move(error_);
  }

private:
  friend class result_detail::Context<Result>;
  ::Error& FailedError() { return error_; }

  ::Error error_;
  bool failed_ = false;
};

// The success of a Result<void>, for `return Ok();` where the return type is spelt out.
inline Result<void> Ok() { return {}; }

#define SLOTS_RESULT_CONCAT_INNER(a, b) a##b
#define SLOTS_RESULT_CONCAT(a, b) SLOTS_RESULT_CONCAT_INNER(a, b)

// SLOTS_TRY(declaration, expression): evaluates the Result `expression`; on failure returns its
// Error from the enclosing function (whose own Result type may differ), otherwise moves the
// value into `declaration`:
//   SLOTS_TRY(const Json root, ParseJson(text));
// One use per line, as the hidden temporary is named after the line.
// `declaration` stays bare: it declares the variable, so no parentheses can go around it.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SLOTS_TRY(declaration, expression)                                    \
  auto SLOTS_RESULT_CONCAT(slotsTryResult_, __LINE__) = (expression);         \
  if (!SLOTS_RESULT_CONCAT(slotsTryResult_, __LINE__).Ok())                   \
    return std::move(SLOTS_RESULT_CONCAT(slotsTryResult_, __LINE__)).Error(); \
  declaration = std::move(SLOTS_RESULT_CONCAT(slotsTryResult_, __LINE__)).Value()
// NOLINTEND(bugprone-macro-parentheses)

// SLOTS_TRY_VOID(expression): returns the Error of a failed Result from the enclosing
// function and drops the value of a successful one.
#define SLOTS_TRY_VOID(expression)                                      \
  do {                                                                  \
    auto slotsTryResult = (expression);                                 \
    if (!slotsTryResult.Ok()) return std::move(slotsTryResult).Error(); \
  } while (false)
