#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace kwibo {

// The warnings of one run: each is written as "kwibo: <message>" to standard
// error the first time its cause is reported; later reports of the same cause
// stay silent. The game holds one and hands it to what may warn. Pictures are
// decoded on worker threads, so reports may come from several threads.
class Warnings {
public:
    void warnOnce(std::string_view cause, std::string_view message);

private:
    std::mutex mutex_;
    std::set<std::string, std::less<>> reported_;
};

}  // namespace kwibo
