#include "db/TempiAttesa.h"

#include "IniSettings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The settings file's keys override the defaults one by one; a missing key, or one
// that is no positive whole number, keeps its default.
TEST(TempiAttesa, DalFileDiImpostazioni)
{
    struct Caso {
        const char *connessione, *lettura, *scrittura;
        TempiAttesa atteso;
    };
    const TempiAttesa d;
    const Caso casi[] = {
        {nullptr, nullptr, nullptr, d},
        {"3", "45", "50", {3, 45, 50}},
        {"8", nullptr, nullptr, {8, d.lettura, d.scrittura}},
        {" 12 ", "0", "-4", {12, d.lettura, d.scrittura}},
        {"cinque", "2,5", "", d},
    };
    for (const Caso &c : casi) {
        QTemporaryDir cartella;
        const QString ini = cartella.filePath(QStringLiteral("imp"));
        IniSettings::scrivi(ini, QStringLiteral("DataBase"), QStringLiteral("Stringa"), QStringLiteral("DRIVER={x}"));
        const std::pair<const char *, const char *> chiavi[] = {
            {"TimeoutConnessione", c.connessione}, {"TimeoutLettura", c.lettura}, {"TimeoutScrittura", c.scrittura}};
        for (const auto &[chiave, valore] : chiavi)
            if (valore)
                IniSettings::scrivi(ini, QStringLiteral("DataBase"), QString::fromLatin1(chiave),
                                    QString::fromUtf8(valore));
        const TempiAttesa t = TempiAttesa::daImpostazioni(ini);
        EXPECT_EQ(t.connessione, c.atteso.connessione) << c.connessione;
        EXPECT_EQ(t.lettura, c.atteso.lettura) << c.lettura;
        EXPECT_EQ(t.scrittura, c.atteso.scrittura) << c.scrittura;
    }
}

// The waits ride in the connection string: applied, they replace the string's own
// and keep every other option as written, braces included; read back they give the
// same values.
TEST(TempiAttesa, NellaStringaDiConnessione)
{
    const TempiAttesa t{2, 40, 41};
    struct Caso {
        QString stringa;
        QString attesa;
    };
    const Caso casi[] = {
        {QStringLiteral("DRIVER={MariaDB Unicode};SERVER=h;PWD={a;b}}c};OPTION=3"),
         QStringLiteral("DRIVER={MariaDB Unicode};SERVER=h;PWD={a;b}}c};OPTION=3;"
                        "CONN_TIMEOUT=2;READ_TIMEOUT=40;WRITE_TIMEOUT=41")},
        {QStringLiteral("read_timeout=9;DRIVER={x};Conn_Timeout = 1;WRITE_TIMEOUT=7;"),
         QStringLiteral("DRIVER={x};CONN_TIMEOUT=2;READ_TIMEOUT=40;WRITE_TIMEOUT=41")},
    };
    for (const Caso &c : casi) {
        const QString applicata = t.applica(c.stringa);
        EXPECT_EQ(applicata, c.attesa);
        EXPECT_EQ(TempiAttesa::daStringa(applicata), t);
    }
    EXPECT_EQ(TempiAttesa::daStringa(QStringLiteral("DRIVER={x};READ_TIMEOUT=9;CONN_TIMEOUT=0")),
              (TempiAttesa{TempiAttesa().connessione, 9, TempiAttesa().scrittura}));
    EXPECT_EQ(TempiAttesa::daStringa(QStringLiteral("DRIVER={x};PWD={READ_TIMEOUT=9}")), TempiAttesa());
}

} // namespace
