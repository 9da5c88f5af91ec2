#include "test_ldv_aiuto.h"

#include "Errore.h"
#include "ritiri/LettureRitiri.h"
#include "ritiri/SalvataggioRitiro.h"
#include "ritiri/VariazioneRitiro.h"

namespace spedizioni {

namespace {

class VariazioneRitiroDb : public ProvaLdv
{
protected:
    // A stored pickup of client 1 of `filiale`, with the columns a change writes.
    void ritiroSalvato(const QString &filiale, qint64 numero, const QDate &data = Oggi,
                       const QString &destinatario = QStringLiteral("ROSSI SRL"), int cliente = 1, int ritiro = 1)
    {
        conn->esegui(QStringLiteral("INSERT INTO letve00f (LEFILI, LENRLV, LEANLV, LECODI, LEDTLV, LEDEST, LECOLL, "
                                    "LEPESO, LECDS1, LEIMS1, LEDTAR, LECMPE, LERITI) "
                                    "VALUES (?, ?, ?, ?, ?, ?, 3, 120.5, 'CON', 4, '2025-03-01', 'XX', ?)"),
                     {filiale, numero, data.year(), cliente, data, destinatario, ritiro});
    }

    // The screen of a stored pickup, as the window shows it after loading.
    NuovoRitiro schermo() const
    {
        NuovoRitiro s;
        static_cast<NuovaLdv &>(s) = notaFranco();
        s.utente.clear();
        s.contrassegno.clear();
        s.dataCons.clear();
        s.dataArrivoSede = QStringLiteral("__/__/____");
        return s;
    }

    Recordset riga(const QString &filiale, qint64 numero) { return nota(numero, 2025, filiale); }
};

} // namespace

// The change writes the pickup's own row, found by branch, number and year: a
// branch-02 pickup numbered as one of branch 01 is changed alone. Weight 7,5 is
// stored as 7.50, a new extra service with its code and amount; the arrival
// date stays unless the box holds one; key, date, client and LERITI stay.
TEST_F(VariazioneRitiroDb, CambiaLaSuaRiga)
{
    ritiroSalvato(QStringLiteral("01"), 98);
    ritiroSalvato(QStringLiteral("02"), 98);
    NuovoRitiro s = schermo();
    s.pesoKg = QStringLiteral("7,5");
    s.ser1 = QStringLiteral("SCA");
    s.valServ1 = QStringLiteral("12,345");
    s.destinatario = QStringLiteral("L'ANGOLO SNC");
    VariazioneRitiro::SalvaVariazioneRitiro(contesto, {QStringLiteral("02"), 98, 2025}, s);

    const Recordset cambiato = riga(QStringLiteral("02"), 98);
    EXPECT_EQ(cambiato.campo(QStringLiteral("LEPESO")).decimale(), dec("7.50"));
    EXPECT_EQ(cambiato.campo(QStringLiteral("LECDS1")).testo(), QStringLiteral("SCA"));
    EXPECT_EQ(cambiato.campo(QStringLiteral("LEIMS1")).decimale(), dec("12.34"));
    EXPECT_EQ(cambiato.campo(QStringLiteral("LEDEST")).testo(), QStringLiteral("L'ANGOLO SNC"));
    EXPECT_EQ(cambiato.campo(QStringLiteral("LEVOLU")).decimale(), dec("2.75"));
    EXPECT_EQ(cambiato.campo(QStringLiteral("LERIFD")).data(), QDate(2025, 3, 8));
    EXPECT_EQ(cambiato.campo(QStringLiteral("LEDTAR")).data(), QDate(2025, 3, 1));
    EXPECT_EQ(cambiato.campo(QStringLiteral("LECODI")).intero(), 1);
    EXPECT_EQ(cambiato.campo(QStringLiteral("LEDTLV")).data(), Oggi);
    EXPECT_EQ(cambiato.campo(QStringLiteral("LERITI")).intero(), 1);
    EXPECT_EQ(riga(QStringLiteral("01"), 98).campo(QStringLiteral("LEDEST")).testo(), QStringLiteral("ROSSI SRL"));

    s.dataArrivoSede = QStringLiteral("12/03/2025");
    VariazioneRitiro::SalvaVariazioneRitiro(contesto, {QStringLiteral("02"), 98, 2025}, s);
    EXPECT_EQ(riga(QStringLiteral("02"), 98).campo(QStringLiteral("LEDTAR")).data(), QDate(2025, 3, 12));
}

// A value the change cannot use is refused naming its field, with the row as it
// was; a key that matches no row is reported, not silent.
TEST_F(VariazioneRitiroDb, RifiutiLascianoLaRiga)
{
    ritiroSalvato(QStringLiteral("01"), 98);
    const Recordset prima = riga(QStringLiteral("01"), 98);
    const std::pair<const char *, std::function<void(NuovoRitiro &)>> casi[] = {
        {"Peso in Kg", [](NuovoRitiro &s) { s.pesoKg = QStringLiteral("sette"); }},
        {"Peso in Kg", [](NuovoRitiro &s) { s.pesoKg.clear(); }},
        {"Colli", [](NuovoRitiro &s) { s.colli = QStringLiteral("3x"); }},
        {"Data Rif.mittente", [](NuovoRitiro &s) { s.dataRifMitt = QStringLiteral("__/__/____"); }},
        {"Data Rif.mittente", [](NuovoRitiro &s) { s.dataRifMitt = QStringLiteral("31/02/2025"); }},
        {"Valore Merce", [](NuovoRitiro &s) { s.valMerce = QStringLiteral("tanto"); }},
    };
    for (const auto &[campo, guasta] : casi) {
        NuovoRitiro s = schermo();
        guasta(s);
        try {
            VariazioneRitiro::SalvaVariazioneRitiro(contesto, {QStringLiteral("01"), 98, 2025}, s);
            ADD_FAILURE() << campo << ": accettato";
        } catch (const Errore &e) {
            EXPECT_TRUE(e.descrizione().contains(QString::fromLatin1(campo))) << e.descrizione().toStdString();
        }
        EXPECT_TRUE(righeUguali(prima, 0, riga(QStringLiteral("01"), 98), 0)) << campo;
    }
    try {
        VariazioneRitiro::SalvaVariazioneRitiro(contesto, {QStringLiteral("03"), 98, 2025}, schermo());
        ADD_FAILURE() << "una chiave senza riga è stata accettata";
    } catch (const Errore &e) {
        EXPECT_EQ(e.numero(), NumeroErrore::DatoMancante);
        EXPECT_EQ(e.origine(), VariazioneRitiro::Origine);
    }
}

// The search lists a client's pickups of the day in numeric order with their
// branch; from a start date by day, then number; notes and other clients never.
TEST_F(VariazioneRitiroDb, ElencoDellaRicerca)
{
    ritiroSalvato(QStringLiteral("01"), 100);
    ritiroSalvato(QStringLiteral("02"), 99);
    ritiroSalvato(QStringLiteral("01"), 98);
    ritiroSalvato(QStringLiteral("01"), 97, Oggi, QStringLiteral("NOTA SRL"), 1, 0);
    ritiroSalvato(QStringLiteral("01"), 96, Oggi, QStringLiteral("ALTRO CLIENTE"), 2);
    ritiroSalvato(QStringLiteral("01"), 5, Oggi.addDays(1));
    ritiroSalvato(QStringLiteral("01"), 200, Oggi.addDays(-1));

    const auto numeri = [](const Recordset &r) {
        QStringList n;
        for (int i = 0; i < r.conteggio(); ++i)
            n << r.valore(i, QStringLiteral("Numero_Ritiro")).testo() + u'/' + r.valore(i, QStringLiteral("Filiale")).testo();
        return n.join(u' ');
    };
    const Recordset giorno = LettureRitiri::ritiriCliente(*conn, {Valore(1), Oggi, false});
    EXPECT_EQ(giorno.nomiCampi(), (QStringList{QStringLiteral("Numero_Ritiro"), QStringLiteral("Destinatario"),
                                               QStringLiteral("Data_Ritiro"), QStringLiteral("Filiale")}));
    EXPECT_EQ(numeri(giorno), QStringLiteral("98/01 99/02 100/01"));
    EXPECT_EQ(numeri(LettureRitiri::ritiriCliente(*conn, {Valore(1), Oggi, true})),
              QStringLiteral("98/01 99/02 100/01 5/01"));
    EXPECT_EQ(numeri(LettureRitiri::ritiriCliente(*conn, {Valore(1), Oggi.addDays(2), true})), QString());
}

// Loading a pickup for change: every column with the carrier's, the service's
// and the tariff's descriptions; a tariff the client has no terms for still
// loads with an empty description; another client's pickup does not.
TEST_F(VariazioneRitiroDb, CaricaConLeDescrizioni)
{
    ritiroSalvato(QStringLiteral("01"), 98);
    conn->esegui(QStringLiteral("UPDATE letve00f SET LECDVE = 100 WHERE LENRLV = 98"));
    const Recordset r = LettureRitiri::ritiroCliente(*conn, {QStringLiteral("01"), 98, 2025}, Valore(1));
    ASSERT_EQ(r.conteggio(), 1);
    EXPECT_EQ(r.campo(QStringLiteral("LEDEST")).testo(), QStringLiteral("ROSSI SRL"));
    EXPECT_FALSE(r.campo(QStringLiteral("vettore")).testo().isEmpty());
    EXPECT_FALSE(r.campo(QStringLiteral("SpeseAggiuntive")).testo().isEmpty());
    EXPECT_TRUE(r.campo(QStringLiteral("DescrizioneTariffa")).nullo());

    conn->esegui(QStringLiteral("UPDATE letve00f SET LECMPE = 'SP' WHERE LENRLV = 98"));
    EXPECT_EQ(LettureRitiri::ritiroCliente(*conn, {QStringLiteral("01"), 98, 2025}, Valore(1))
                  .campo(QStringLiteral("DescrizioneTariffa"))
                  .testo(),
              QStringLiteral("TARIFFA SPECIALE"));
    EXPECT_TRUE(LettureRitiri::ritiroCliente(*conn, {QStringLiteral("01"), 98, 2025}, Valore(2)).vuoto());
}

} // namespace spedizioni
