#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Engine {

/// What the game has copied. In a real window it goes on to the system's clipboard; tests only read it back.
class Clipboard {
public:
    static Clipboard& Current();

    Event<const std::string&> Copied;

    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);

private:
    std::string m_Text;
};

} // namespace Engine
