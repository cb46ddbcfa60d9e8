/*
 * Remembers reported causes in a function-local static set and prints only when emplace adds a new
 * one.
 */
#include "base/WarnOnce.h"

#include <iostream>
#include <set>
#include <string>

namespace kwibo {

void warnOnce(std::string_view cause, std::string_view message)
{
    static std::set<std::string, std::less<>> reported;
    if (!reported.emplace(cause).second)
        return;
    std::cerr << "kwibo: " << message << '\n';
}

}  // namespace kwibo
