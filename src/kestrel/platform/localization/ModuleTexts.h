#pragma once

#include "kestrel/platform/localization/LocalizationAssets.h"

/// The texts that modules bring in `texts/<Feature>.json`. They are part of the default localisation asset.
///
///     {"livesTitle": {"English": "Lives", "German": "Leben"}}
///
/// A text may fix its id with "Guid"; otherwise the id follows from the name.
namespace Kestrel::Platform::Localization::ModuleTexts {

/// Read once per run, from the build's catalogue of them where it holds a file as it is. Throws JsonException,
/// naming the file, when one is malformed.
const std::vector<LocalizationObject>& All();

/// Reads them on a thread of their own, while the start's first commands run: `All` then waits for them, and throws
/// what their reading threw.
void ReadAhead();

/// The same, read from the files alone.
std::vector<LocalizationObject> ReadFiles();

/// Remote overrides name texts by this, so it must never change.
std::string DeriveId(std::string_view name);

} // namespace Kestrel::Platform::Localization::ModuleTexts
