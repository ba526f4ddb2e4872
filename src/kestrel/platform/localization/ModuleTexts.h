#pragma once

#include "kestrel/platform/localization/LocalizationAssets.h"

/// The texts that modules bring in `texts/<Feature>.json`. They are part of the default localisation asset.
///
///     {"livesTitle": {"English": "Lives", "German": "Leben"}}
///
/// A text may fix its id with "Guid"; otherwise the id follows from the name.
namespace Kestrel::Platform::Localization::ModuleTexts {

/// Read once per run. Throws JsonException, naming the file, when one is malformed.
const std::vector<LocalizationObject>& All();

/// Remote overrides name texts by this, so it must never change.
std::string DeriveId(std::string_view name);

} // namespace Kestrel::Platform::Localization::ModuleTexts
