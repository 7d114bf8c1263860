#pragma once
// A list a message can hold: the first few items separated by commas, and how many more.

#include <cstddef>
#include <functional>
#include <string>

#include "core/text/Format.h"

// "a, b, c, d, e и еще 7": itemText(i) for the first five of count items.
inline std::string ShortList(size_t count, const std::function<std::string(size_t)>& itemText) {
    constexpr size_t kListed = 5;
    std::string list;
    for (size_t i = 0; i < count && i < kListed; ++i) list += (i > 0 ? ", " : "") + itemText(i);
    if (count > kListed) list += Format(" и еще %d", static_cast<int>(count - kListed));
    return list;
}
