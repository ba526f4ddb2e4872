/*
 * Turns a download of bytes into a readable stream, which exists only once the whole download has
 * finished.
 */
#include "kestrel/template/filestorage/IFileStorageService.h"

#include <sstream>

namespace Kestrel::Template::Features::FileStorage {

Task<std::shared_ptr<std::istream>> OpenAsStream(Task<std::string> bytes)
{
    co_return std::make_shared<std::istringstream>(co_await bytes);
}

} // namespace Kestrel::Template::Features::FileStorage
