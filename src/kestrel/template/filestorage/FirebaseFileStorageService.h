/*
 * Declares the file storage service that adapts a hosted storage to the interface the game uses.
 * It keeps no download state of its own; that travels in the returned handlers.
 */
#pragma once

#include "hosted/filestorage/IHostedFileStorage.h"
#include "kestrel/template/filestorage/IFileStorageService.h"

namespace Kestrel::Template::Features::FileStorage {

class FirebaseFileStorageService final : public IFileStorageService, public Owner {
public:
    explicit FirebaseFileStorageService(Hosted::IHostedFileStorage& storage) : m_Storage(storage) {}

    Task<std::string> GetDownloadUrl(const std::string& remotePath) override;
    Task<float> GetFileSize(std::string remotePath) override;
    FileStorageDownloadHandler<> DownloadToFile(const std::string& remotePath, const std::string& localPath) override;
    FileStorageDownloadHandler<std::string> GetBytes(const std::string& remotePath) override;
    FileStorageDownloadHandler<std::shared_ptr<std::istream>> GetStream(const std::string& remotePath) override;

private:
    // Held by reference and not owned, so the storage must outlive this service.
    Hosted::IHostedFileStorage& m_Storage;
};

} // namespace Kestrel::Template::Features::FileStorage
