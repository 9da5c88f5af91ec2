// The text of the server function RegistraLdv, written from the note's column list:
//   colonne-ldv            prints it (for a migration, between DELIMITER // and DELIMITER ;)
//   colonne-ldv FILE.sql   replaces the function in FILE.sql with it
#include "ColonneLdv.h"

#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    const QString testo = ColonneLdv::funzioneRegistraLdv();
    if (argc < 2) {
        std::printf("%s\n", qPrintable(testo));
        return 0;
    }
    const QString percorso = QString::fromLocal8Bit(argv[1]);
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "impossibile leggere %s\n", qPrintable(percorso));
        return 1;
    }
    QString sql = QString::fromUtf8(file.readAll());
    file.close();
    const qsizetype inizio = sql.indexOf(QStringLiteral("CREATE OR REPLACE FUNCTION RegistraLdv("));
    const qsizetype fine = inizio < 0 ? -1 : sql.indexOf(QStringLiteral("END//"), inizio);
    if (fine < 0) {
        std::fprintf(stderr, "%s non crea la funzione RegistraLdv\n", qPrintable(percorso));
        return 1;
    }
    sql.replace(inizio, fine + 5 - inizio, testo);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(sql.toUtf8()) < 0) {
        std::fprintf(stderr, "impossibile scrivere %s\n", qPrintable(percorso));
        return 1;
    }
    return 0;
}
