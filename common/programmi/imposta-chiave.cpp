// Writes one key of the settings file: imposta-chiave FILE SEZIONE CHIAVE, with
// the value as the first line of standard input, so that a connection string
// never shows on a command line. Used by the setup scripts so that the file is
// always written the same way.
#include "IniSettings.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "uso: imposta-chiave FILE SEZIONE CHIAVE < VALORE\n");
        return 2;
    }
    std::string valore;
    std::getline(std::cin, valore);
    const bool ok = IniSettings::scrivi(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                                        QString::fromLocal8Bit(argv[3]), QString::fromStdString(valore));
    if (!ok)
        std::fprintf(stderr, "impossibile scrivere %s\n", argv[1]);
    return ok ? 0 : 1;
}
