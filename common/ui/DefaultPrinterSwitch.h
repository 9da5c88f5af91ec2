#pragma once

#include <QString>

// The printer the suite prints on when a document asks for the default one.
// The system's default printer is never changed: the choice holds for this
// program's own jobs (the print system reads LPDEST for the default
// destination of the process) and is kept in the settings file, so that the
// next start prints on the same printer.
class DefaultPrinterSwitch
{
public:
    explicit DefaultPrinterSwitch(QString percorsoFileIni);

    // Makes the named printer the suite's default; false when no such printer exists.
    bool ImpostaPredefinita(const QString &nome);

    // The suite's default printer now (empty when there is none at all).
    static QString predefinita();

    // At start-up: applies the printer chosen in an earlier run when it still exists.
    void ripristina();

private:
    QString m_percorsoFileIni;
};
