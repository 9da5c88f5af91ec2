/*
 * Prints the consignment notes held in the work table, either on a pre-printed form or as a
 * report, as the stored settings say. StampaLdv() reads those settings, settles the printer in
 * m_stampante and picks the path; the report path takes its printer from that member, while the
 * form path receives it as an argument. Both paths narrow to a single note when m_solo is set.
 * Emptying the table is a separate call that no print method here makes.
 */
#include "StampaLdvDaRecord.h"

#include "DuplicaRecord.h"
#include "Errore.h"
#include "EventiReport.h"
#include "stampa/ImpostazioniStampaLdv.h"
#include "IniSettings.h"
#include "QueryNoteDaStampare.h"
#include "ServizioStampa.h"
#include "StampaPrefincato.h"
#include "TabellaLavoro.h"
#include "ldv/TabellaPostazioneLdv.h"
#include "db/Connessione.h"
#include "rptLDV2.h"
#include "stampa/rptLDV.h"

#include <QFileInfo>
#include <QImageReader>

namespace spedizioni {

namespace {

const QString TitoloLibreria = QStringLiteral("Spedizioni");

QString ini(const ContestoLibreria &c, const char *sezione, const QString &chiave)
{
    return IniSettings::leggi(c.PercorsoFileIni, QString::fromLatin1(sezione), chiave);
}

} // namespace

StampaLdvDaRecord::StampaLdvDaRecord(ContestoLibreria contesto) : m_contesto(std::move(contesto))
{
}

int StampaLdvDaRecord::OrientamentoReport(int direzione)
{
    return ImpostazioniStampaLdv::orientamento(direzione);
}

void StampaLdvDaRecord::StampaLdv()
{
    ImpostazioniStampaLdv imp;
    {
        // The block ends the connection's life before any printing or preview starts.
        Connessione conn = m_contesto.connessioni().apri();
        imp = ImpostazioniStampaLdv::leggi(conn);
    }
    // A setting that stands for the default printer is replaced by that printer's actual name.
    // This must come before the branch, since StampaLdvReport() reads m_stampante.
    m_stampante = ServizioStampa::ePredefinita(imp.stampante) ? ServizioStampa::stampantePredefinita() : imp.stampante;
    if (imp.prefincato)
        StampaLdvPrefincato(m_stampante, imp.carattere, imp.dimensioneCarattere, imp.stileCarattere, imp.anteprima,
                            imp.altezzaModulo, imp.larghezzaModulo, imp.direzione);
    else
        StampaLdvReport(imp.anteprima, imp.direzione);
}

void StampaLdvDaRecord::StampaLdvPrefincato(const QString &stampante, const QString &carattere, int dimensioneCarattere,
                                            int stileCarattere, bool anteprima, double altezzaModulo,
                                            double larghezzaModulo, int direzione)
{
    // The last argument is null when no single note was chosen, otherwise it points into m_solo,
    // which stays owned by this object.
    StampaPrefincato::stampa(m_contesto, TabellaLavoro::ldv(), ModelloPrefincato::Trasportatore::PerIdentificativoONominativo,
                             {stampante, carattere, dimensioneCarattere, stileCarattere, anteprima, altezzaModulo,
                              larghezzaModulo, direzione},
                             m_solo ? &*m_solo : nullptr);
}

void StampaLdvDaRecord::StampaLdvReport(bool anteprima, int direzione)
{
    // Trimmed and lower-cased, so "RptLDV2 " in the ini file still matches rptldv2 below.
    const QString daUsare = ini(m_contesto, "LetteraVettura", QStringLiteral("ReportDaUsare")).trimmed().toLower();
    const QString testoCopie = ini(m_contesto, "LetteraVettura", QStringLiteral("NumeroCopie"));
    // The copy count is parsed before the database is touched: text that is not a number stops the
    // print with an error that quotes it.
    const auto copie = Decimale::daTestoItaliano(testoCopie.trimmed());
    if (!copie)
        throw Errore(NumeroErrore::TipoNonCorrispondente, QStringLiteral("Stampa su report"),
                     QStringLiteral("Tipo non corrispondente: il numero di copie \"%1\" non è un numero.").arg(testoCopie));

    stampe::QueryNoteDaStampare query(TabellaLavoro::ldv().nome());
    if (m_solo)
        query.soloNota(m_solo->filiale, m_solo->numero, m_solo->anno);
    Recordset note;
    {
        Connessione conn = m_contesto.connessioni().apri();
        note = conn.interroga(query.sql, query.valori);
    }
    // No notes is an error for the caller to handle, raised before a report is built or the user
    // is asked anything.
    if (note.vuoto())
        throw Errore(NumeroErrore::OperazioneNonEseguibile, QStringLiteral("Stampa su report"),
                     QStringLiteral("Non ci sono Lettere  di vettura da Stampare"));

    // Just one of the two pointers gets filled, and it owns the report that the raw pointer refers
    // to. Both must therefore live until the document is generated; which one is set also decides
    // whose genera() runs.
    std::unique_ptr<rptLDV> ldv;
    std::unique_ptr<stampe::rptLDV2> ldv2;
    ReportABande *report = nullptr;
    if (daUsare == QStringLiteral("rptldv")) {
        ldv = std::make_unique<rptLDV>();
        report = &ldv->report();
    } else if (daUsare == QStringLiteral("rptldv2")) {
        ldv2 = std::make_unique<stampe::rptLDV2>(m_contesto.PercorsoDatabase,
                                                 stampe::rptLDV2::Variante::Spedizioni);
        report = &ldv2->report();
    } else {
        // The name is read again from the ini file so that the message shows it as written, not
        // lower-cased.
        throw Errore(NumeroErrore::ArgomentoNonValido, QStringLiteral("Stampa su report"),
                     QStringLiteral("Il report da usare \"%1\" non esiste: indicare rptldv o rptldv2.")
                         .arg(ini(m_contesto, "LetteraVettura", QStringLiteral("ReportDaUsare"))));
    }
    // A fractional count is rounded half to even: "2,5" gives 2 and "3,5" gives 4.
    const Recordset copia = DuplicaRecord(note, int(copie->intero(Arrotondamento::MetaPari)));

    QImage logo;
    const QString percorsoLogo = m_contesto.PercorsoLogoIntestazione;
    // An empty path or a missing file leaves the logo null and the print goes on; a file that
    // exists but cannot be decoded stops it.
    if (!percorsoLogo.isEmpty() && QFileInfo(percorsoLogo).isFile()) {
        logo = QImageReader(percorsoLogo).read();
        if (logo.isNull())
            throw Errore(NumeroErrore::ImmagineNonValida, QStringLiteral("Stampa su report"),
                         QStringLiteral("Immagine non valida: \"%1\".").arg(percorsoLogo));
    }
    // Labels, orientation and duration are set on the report before genera() is called, so that
    // they can count in the document.
    report->sezione(QStringLiteral("Dettaglio")).controllo(QStringLiteral("Logo")).immagine = logo;
    ImpostaEtichetteReport(*report);
    if (OrientamentoReport(direzione) == 2)
        report->orientamento = QPageLayout::Landscape;
    else
        report->orientamento = QPageLayout::Portrait;
    report->durata = EventiReport::domandaDurata(TitoloLibreria);

    const Pagine::Documento documento = ldv ? ldv->genera(copia) : ldv2->genera(copia);
    // When the duplicated set has no rows the report has still been generated, but it is neither
    // shown nor printed.
    if (copia.vuoto())
        return;
    if (anteprima)
        ServizioStampa::anteprima(documento);
    else
        ServizioStampa::stampa(documento, m_stampante);
}

// Fills LblLogo1 to LblLogo4 from the ini keys ending in the same number. The caption is always
// overwritten, even with empty text, while font name, size and weight keep the report's own values
// when their key is empty.
void StampaLdvDaRecord::ImpostaEtichetteReport(ReportABande &report) const
{
    ReportABande::Sezione &dettaglio = report.sezione(QStringLiteral("Dettaglio"));
    for (int i = 1; i <= 4; ++i) {
        ReportABande::Controllo &etichetta = dettaglio.controllo(QStringLiteral("LblLogo%1").arg(i));
        etichetta.testo = ini(m_contesto, "Report", QStringLiteral("CaptionLbl%1").arg(i));
        const QString nome = ini(m_contesto, "Letteravettura", QStringLiteral("CarattereLbl%1").arg(i)).trimmed();
        if (!nome.isEmpty())
            etichetta.carattere.famiglia = nome;
        const auto dimensione =
            Decimale::daTestoItaliano(ini(m_contesto, "Letteravettura", QStringLiteral("DimCarattereLbl%1").arg(i)).trimmed());
        // Text that is not a number, zero and negative sizes leave the report's size alone; "8,5"
        // gives 8.5 points.
        if (dimensione && *dimensione > Decimale(0))
            etichetta.carattere.punti = dimensione->comeDouble();
        const QString stile = ini(m_contesto, "Letteravettura", QStringLiteral("StileCarattereLbl%1").arg(i)).trimmed();
        // Any other non-empty word turns bold off, even if the report's own label is bold. Case
        // does not matter.
        if (!stile.isEmpty())
            etichetta.carattere.grassetto = stile.toUpper() == QStringLiteral("GRASSETTO");
    }
}

void StampaLdvDaRecord::SvuotaTabellaLdv()
{
    TabellaPostazioneLdv(m_contesto, TabellaLavoro::ldv(m_contesto.PercorsoFileIni)).svuota();
}

} // namespace spedizioni
