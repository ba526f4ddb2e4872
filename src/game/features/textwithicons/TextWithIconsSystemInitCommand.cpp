/*
 * Binds the text-with-icons system to its interface, so that users need not name the concrete
 * class.
 */
#include "game/features/textwithicons/TextWithIconsSystemInitCommand.h"

#include "game/features/textwithicons/TextWithIconsSystem.h"

namespace Features::TextWithIcons {

void TextWithIconsSystemInitCommand::BindDependencies()
{
    Bind<ITextWithIconsSystem>().To<TextWithIconsSystem>();
}

} // namespace Features::TextWithIcons
