#include "Sistema.h"
#include "frmImposta.h"
#include "ui/LocaleItaliano.h"

#include <QApplication>
#include <QDir>

// The settings program: one window over the data folder the main program uses.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(impostazione::frmImposta::titolo());
    LocaleItaliano::installa(app);

    const QString cartella = Sistema::cartellaDati();
    QDir().mkpath(cartella);
    impostazione::frmImposta finestra(cartella);
    finestra.apri();
    finestra.show();
    return app.exec();
}
