#include "screens/Startup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "screens/IntroScreen.h"
#include "widgets/Accessibility.h"
#include "widgets/FormPicture.h"
#include "widgets/IndicatorStyle.h"

namespace kwibo {

void prepareApplication(QApplication& app)
{
    app.setStyle(new IndicatorStyle);
    app.setApplicationName(QStringLiteral("Kwibo"));
    app.setWindowIcon(QIcon(formPicture(QStringLiteral("icon"))));
    // The program ends through its thank-you screen (or a termination
    // signal), never because a window manager closed its last window.
    app.setQuitOnLastWindowClosed(false);
    installAccessibleInterfaces();

    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"),
                         QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

void showSplash(Game& game)
{
    auto* splash = new IntroScreen(game);
    splash->show();
}

}  // namespace kwibo
