// Writes one key of the settings file: imposta-chiave FILE SEZIONE CHIAVE VALORE.
// Used by the setup scripts so that the file is always written the same way.
#include "IniSettings.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "uso: imposta-chiave FILE SEZIONE CHIAVE VALORE\n");
        return 2;
    }
    const bool ok = IniSettings::scrivi(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                                        QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4]));
    if (!ok)
        std::fprintf(stderr, "impossibile scrivere %s\n", argv[1]);
    return ok ? 0 : 1;
}
