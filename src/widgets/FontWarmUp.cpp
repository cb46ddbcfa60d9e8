#include "widgets/FontWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QThreadPool>

#include <fontconfig/fontconfig.h>

#include "widgets/Twips.h"

namespace kwibo {

std::shared_future<void> startReadingFontConfiguration()
{
    // The configuration is process-wide; the toolkit finds it read.
    return std::async(std::launch::async, [] { FcInit(); }).share();
}

void fillFontDatabaseAhead(std::shared_future<void> configuration)
{
    QThreadPool::globalInstance()->start([configuration] {
        configuration.wait();
        QFontDatabase::families();
        // The database remembers the fallbacks of a family that is not
        // installed, which is the slow part of finding it.
        QFontMetrics(scaledFont(arial(12))).height();
    });
}

}  // namespace kwibo
