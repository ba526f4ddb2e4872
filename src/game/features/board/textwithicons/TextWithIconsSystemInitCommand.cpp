/*
 * Makes `TextWithIconsSystem` the implementation behind `ITextWithIconsSystem`, so users depend on
 * the interface alone.
 */
#include "game/features/board/textwithicons/TextWithIconsSystemInitCommand.h"

#include "game/features/board/textwithicons/TextWithIconsSystem.h"

namespace Features::TextWithIcons {

void TextWithIconsSystemInitCommand::BindDependencies()
{
    Bind<ITextWithIconsSystem>().To<TextWithIconsSystem>();
}

} // namespace Features::TextWithIcons
