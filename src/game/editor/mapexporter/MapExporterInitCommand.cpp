/*
 * Calls the content storage's ServeFtp, then registers the export scene with the navigator under
 * its name, so that a screen can be opened by that name alone.
 */
#include "game/editor/mapexporter/MapExporterInitCommand.h"

#include "hosted/contentserver/ContentStorageFtp.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MapExporter {

void MapExporterInitCommand::InitNavigation(INavigator& navigator)
{
    Hosted::ContentServer::ServeFtp();
    navigator.AddConfig({
        .Name = MapExporterConstants::Navigation::Name,
        .SceneName = MapExporterConstants::Navigation::SceneName,
        .PreNavigationLoadType = Kestrel::Platform::LoadType::Silent,
    });
}

} // namespace Features::MapExporter
