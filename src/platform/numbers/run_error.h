// The numbered run-time errors. An error that ends a program is also its exit code.
#pragma once

#include <string_view>

namespace ohmwork {

enum class ErrorCode {
    kFileNotFound = 2,
    kPathNotFound = 3,
    kAccessDenied = 5,
    kNotEnoughMemory = 8,
    kInvalidProgram = 11,
    kDiskRead = 100,
    kDiskWrite = 101,
    kInvalidNumber = 106,
    kWriteProtected = 150,
    kPrinterFault = 160,
    kDivisionByZero = 200,
    kHeapOverflow = 203,
    kOverflow = 205,
    kInvalidOperation = 207,
};

constexpr int Number(ErrorCode code) { return static_cast<int>(code); }

// A plain sentence without its full stop, such as "The file was not found".
std::string_view Describe(ErrorCode code);

struct RunError {
    ErrorCode code;
};

}  // namespace ohmwork
