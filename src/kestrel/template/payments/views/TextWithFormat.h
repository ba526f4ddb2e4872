#pragma once

#include "engine/core/Core.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/pictures/TextLabel.h"

#include <QVariant>

namespace Kestrel::Template::Features::Payments {

/// A label of the product widget. A template gives the label alone, or all of it:
///
///     nameText: name
///     priceText: ({text: price, format: "${0}", localCurrencyFormat: "{0}", relatedObjects: [tag]})
struct TextWithFormat {
    Ref<TextLabel> Text;
    /// With one "{0}"; may be empty.
    std::string Format;
    /// Shown and hidden with the label.
    std::vector<SceneObject> RelatedObjects;

    void Write(const std::string& value, bool visible) const { WriteWith(Format, value, visible); }
    void Hide() const { Write({}, false); }

protected:
    void WriteWith(const std::string& format, const std::string& value, bool visible) const;
};

/// A price, which is framed differently when it is in the player's own currency.
struct TextWithLocalFormat : TextWithFormat {
    std::string LocalCurrencyFormat;

    void WriteLocal(const std::string& value, bool visible) const { WriteWith(LocalCurrencyFormat, value, visible); }
};

// For FIELD.
void ReadField(const QVariant& value, TextWithFormat& slot);
void ReadField(const QVariant& value, TextWithLocalFormat& slot);

} // namespace Kestrel::Template::Features::Payments
