/*
 * Binds the file storage feature: the Firebase service is resolved as IFileStorageService, and the
 * hosted storage its constructor asks for resolves to the local implementation.
 */
#pragma once

#include "hosted/filestorage/LocalFileStorage.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/template/filestorage/FirebaseFileStorageService.h"

namespace Kestrel::Template::Features::FileStorage {

class FileStorageInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override
    {
        Bind<Hosted::IHostedFileStorage>().To<Hosted::LocalFileStorage>();
        Bind<IFileStorageService>().To<FirebaseFileStorageService>();
    }
};

} // namespace Kestrel::Template::Features::FileStorage
