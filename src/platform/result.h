#pragma once

#include <string>
#include <utility>
#include <variant>

namespace ohmwork {

// Marks a returned value as the reason for a failure: `return Failure{"Line 3 is too short"};`
template <typename Error>
struct Failure {
    Error error;
};
template <typename Error>
Failure(Error) -> Failure<Error>;

// A whole, checked value, or what is wrong.
template <typename Value, typename Error = std::string>
class [[nodiscard]] Result {
public:
    Result(Value value) : content_(std::in_place_index<0>, std::move(value)) {}
    template <typename Reason>
    Result(Failure<Reason> failure) : content_(std::in_place_index<1>, std::move(failure.error)) {}

    explicit operator bool() const { return content_.index() == 0; }
    Value& operator*() { return std::get<0>(content_); }
    const Value& operator*() const { return std::get<0>(content_); }
    Value* operator->() { return &**this; }
    const Value* operator->() const { return &**this; }
    const Error& error() const { return std::get<1>(content_); }

private:
    std::variant<Value, Error> content_;
};

}  // namespace ohmwork
