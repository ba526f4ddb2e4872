#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

/// Appends an object that the list borrows, such as a listener or a participant, unless it is there already.
/// `std::erase(list, &object)` takes it out again.
template <class T>
void AddOnce(std::vector<T*>& list, T& object)
{
    if (std::ranges::find(list, &object) == list.end())
        list.push_back(&object);
}

} // namespace Engine
