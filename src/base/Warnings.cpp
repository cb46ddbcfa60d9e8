/*
 * Holds one lock over both the cause check and the write, so concurrent reports take turns.
 */
#include "base/Warnings.h"

#include <iostream>

namespace kwibo {

void Warnings::warnOnce(std::string_view cause, std::string_view message)
{
    const std::lock_guard<std::mutex> hold(mutex_);
    if (!reported_.emplace(cause).second)
        return;
    std::cerr << "kwibo: " << message << '\n';
}

}  // namespace kwibo
