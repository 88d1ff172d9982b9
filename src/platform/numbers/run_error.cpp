#include "platform/numbers/run_error.h"

namespace ohmwork {

std::string_view Describe(ErrorCode code) {
    using enum ErrorCode;
    switch (code) {
        case kFileNotFound: return "The file was not found";
        case kPathNotFound: return "The directory was not found";
        case kAccessDenied: return "Access to the file was denied";
        case kNotEnoughMemory:
        case kHeapOverflow: return "There is not enough memory";
        case kInvalidProgram: return "The file is not a program";
        case kDiskRead: return "The file could not be read";
        case kDiskWrite: return "The file could not be written in full";
        case kInvalidNumber: return "A number is malformed";
        case kWriteProtected: return "The disk is write-protected";
        case kPrinterFault: return "The printer is not ready";
        case kDivisionByZero: return "A number was divided by zero";
        case kOverflow: return "A number is too large";
        case kInvalidOperation: return "A function was used outside its domain";
    }
    return "An unknown error occurred";
}

}  // namespace ohmwork
