#pragma once

#include "kestrel/platform/localization/ILocalizationService.h"
#include "kestrel/platform/localization/StringParamsUtility.h"

#include <QObject>

namespace Kestrel::Platform::Localization {

/// Every text by its readable name. In QML both of these follow the language:
///
///     text: Texts.livesTitle
///     text: Texts.format(Texts.levelNumber, 12)
///
/// Until the localisation has started, texts are the modules' English ones. Each text is a property of its own, read
/// only, and all of them change together.
class Texts : public QObject, public Owner {
    Q_OBJECT

public:
    Texts();

    /// Start-up calls this once the service is ready.
    static void Follow(const std::shared_ptr<ILocalizationService>& service);

    /// The text as it is now, for a view: `Texts::Get("levelNumber", 12)`. A missing one shows its name.
    template <class... Args>
    static std::string Get(const std::string& name, const Args&... args)
    {
        const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
        return StringParamsUtility::ApplyParamsToString(GetTemplate(name), arguments);
    }

    Q_INVOKABLE QString format(const QString& text, const QVariant& first, const QVariant& second = {},
        const QVariant& third = {}, const QVariant& fourth = {}) const;

private:
    class Properties;

    static std::string GetTemplate(const std::string& name);
    void Refresh();

    Properties* m_Properties; // the object's own, as Qt has it
};

} // namespace Kestrel::Platform::Localization

// clang-format off
namespace Kestrel { using Platform::Localization::Texts; }
namespace Template { using Kestrel::Texts; }
namespace Features { using Kestrel::Texts; }
namespace Game { using Kestrel::Texts; }
// clang-format on
