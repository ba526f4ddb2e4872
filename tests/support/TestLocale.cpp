#include <cstdlib>

namespace {

// Tests and scripts tap English texts, whatever the machine speaks, unless they ask for another locale.
[[maybe_unused]] const int Pinned = setenv("WAYFARER_LOCALE", "en_US", 0);

} // namespace
