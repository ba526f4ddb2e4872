/*
 * Stores the copied text before raising Copied, so listeners can already read it back.
 */
#include "engine/device/Clipboard.h"

#include "engine/core/Runtime.h"

namespace Engine {

Clipboard& Clipboard::Current()
{
    return Static<Clipboard>();
}

void Clipboard::SetText(std::string text)
{
    m_Text = text;
    Copied.SafeInvoke(text);
}

} // namespace Engine
