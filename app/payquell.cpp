// Payquell's entry point: the splash first, then the main window and the
// about window, then the message loop until the main window closes.
#include <QApplication>
#include <QIcon>

#include "AboutBox.h"
#include "Document.h"
#include "MainWindow.h"
#include "SplashWindow.h"
#include "Version.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Payquell");
    QApplication::setApplicationName("Payquell");
    QApplication::setApplicationVersion(PAYQUELL_VERSION);
    QApplication::setWindowIcon(QIcon(":/payquell.png"));

    SplashWindow splash;  // hides itself after 3 seconds
    splash.show();

    MainWindow window(chosenDocumentPath(QApplication::arguments()));
    AboutBox about(&window);
    window.setAboutBox(&about);
    window.show();
    splash.raise();
    return app.exec();
}
