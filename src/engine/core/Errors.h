#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Engine {

struct Exception : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct InvalidOperationException : Exception {
    using Exception::Exception;
};
struct NotSupportedException : Exception {
    using Exception::Exception;
};
struct KeyNotFoundException : Exception {
    using Exception::Exception;
};
struct FormatException : Exception {
    using Exception::Exception;
};
struct JsonException : Exception {
    using Exception::Exception;
};
struct IOException : Exception {
    using Exception::Exception;
};
struct ArgumentException : Exception {
    using Exception::Exception;
};
struct ArgumentNullException : ArgumentException {
    using ArgumentException::ArgumentException;
};
struct ArgumentOutOfRangeException : ArgumentException {
    using ArgumentException::ArgumentException;
};

/// Thrown into a flow whose awaited task was cancelled. It is deliberately no `std::exception`, so that
/// `catch (const std::exception&)` lets it through and the flow ends quietly.
struct OperationCanceled {};

/// The type and message of an error: "InvalidOperationException: Can't initialize twice".
std::string Describe(const std::exception& error);
std::string Describe(const std::exception_ptr& error);

} // namespace Engine
