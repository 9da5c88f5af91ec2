// The web map's address: the base from the settings file (the delivered one
// when the key is missing or empty) and the place's parts encoded after it.

#include "IndirizzoMappa.h"
#include "IniSettings.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(IndirizzoMappa, PartiCodificate)
{
    const QString base = QStringLiteral("https://mappe.example/search?q=");
    struct Caso {
        QStringList parti;
        QByteArray atteso;
    };
    const Caso casi[] = {
        {{QStringLiteral("Via Roma 1#B MI"), QStringLiteral("SAN DONA' DI PIAVE")},
         "https://mappe.example/search?q=Via%20Roma%201%23B%20MI,+SAN%20DONA%27%20DI%20PIAVE,+"},
        {{QStringLiteral(" "), QString()}, "https://mappe.example/search?q="},
        {{QStringLiteral(" MI"), QString()}, "https://mappe.example/search?q=MI,+"},
        {{QStringLiteral("Corso A&B 3 TO"), QStringLiteral("TORINO")},
         "https://mappe.example/search?q=Corso%20A%26B%203%20TO,+TORINO,+"},
        {{QStringLiteral("Piazza Unità 2"), QStringLiteral("FORLÌ")},
         "https://mappe.example/search?q=Piazza%20Unit%C3%A0%202,+FORL%C3%8C,+"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(IndirizzoMappa::indirizzo(base, c.parti).toEncoded(), c.atteso) << c.parti.join(u'|').toStdString();
}

TEST(IndirizzoMappa, BaseDalleImpostazioni)
{
    QTemporaryDir cartella;
    const QString imp = QDir(cartella.path()).filePath(QStringLiteral("imp"));
    // No file, no key, an empty key: the delivered base.
    EXPECT_EQ(IndirizzoMappa::base(imp), IndirizzoMappa::BasePredefinita);
    ASSERT_TRUE(IniSettings::scrivi(imp, QStringLiteral("DataBase"), QStringLiteral("Stringa"), QStringLiteral("x")));
    EXPECT_EQ(IndirizzoMappa::base(imp), IndirizzoMappa::BasePredefinita);
    ASSERT_TRUE(IniSettings::scrivi(imp, QStringLiteral("Mappa"), QStringLiteral("IndirizzoBase"), QStringLiteral(" ")));
    EXPECT_EQ(IndirizzoMappa::base(imp), IndirizzoMappa::BasePredefinita);
    ASSERT_TRUE(IniSettings::scrivi(imp, QStringLiteral("Mappa"), QStringLiteral("IndirizzoBase"),
                                    QStringLiteral("https://mappe.example/search?q=")));
    EXPECT_EQ(IndirizzoMappa::base(imp), QStringLiteral("https://mappe.example/search?q="));
    // The delivered settings file holds the same base, ending in its query key.
    const QString consegnato = QStringLiteral(KOLVEX_SORGENTI "/config/imp");
    EXPECT_EQ(IniSettings::leggi(consegnato, QStringLiteral("Mappa"), QStringLiteral("IndirizzoBase")),
              IndirizzoMappa::BasePredefinita);
    EXPECT_TRUE(IndirizzoMappa::BasePredefinita.endsWith(QStringLiteral("?q=")));
}
