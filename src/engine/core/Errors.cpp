/*
 * Puts errors into words; the pointer form gives empty text for null and otherwise rethrows to
 * recover the type, with a separate catch for OperationCanceled, which is no std::exception.
 */
#include "engine/core/Errors.h"

#include "engine/core/TypeName.h"

namespace Engine {

std::string Describe(const std::exception& error)
{
    return TypeName(typeid(error)) + ": " + error.what();
}

std::string Describe(const std::exception_ptr& error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return Describe(known);
    } catch (const OperationCanceled&) {
        return "The operation was canceled";
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace Engine
