#pragma once

#include <algorithm>
#include <vector>

namespace Kestrel::Template::Features::LiveOps {

/// Appends an object that the list does not own, unless it is there already.
template <class T>
void AddOnce(std::vector<T*>& list, T& object)
{
    if (std::ranges::find(list, &object) == list.end())
        list.push_back(&object);
}

} // namespace Kestrel::Template::Features::LiveOps
