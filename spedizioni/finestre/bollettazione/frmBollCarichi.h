#pragma once

#include "bollettazione/FinestraBollettazione.h"
#include "ldv/NuovaLdv.h"

#include <memory>
#include <vector>


namespace spedizioni {

class BarraStatoBollettazione;
class SalvataggioLdv;
class TabellaPostazioneLdv;

// "Bollettazione": the window in which a clerk enters consignment notes one after
// another: the client, the consignee, the note's data, and "&Emetti documento",
// which numbers, stores and prints the note. Opened modeless by
// cSpedizioni::MostraFrmBollettazione; announces its closing with Uscita.
//
// What it shares with the pickup window (the common controls, field checks,
// lookups, client and consignee) is FinestraBollettazione's. Its own part is
// split over several files by concern: its areas and fields, declared once
// (…Campi.cpp), commands (frmBollCarichi.cpp), screen states (…Stato.cpp),
// clearing (…Reset.cpp), the client (…Controlli.cpp), loading a saved note
// (…Ricerche.cpp, …Carica.cpp), issuing a note (…Emetti.cpp), reprint and
// waiting notes (…Ristampa.cpp).
class frmBollCarichi : public FinestraBollettazione<frmBollCarichi, NuovaLdv>
{
    Q_OBJECT
public:
    // Builds the window; reads nothing.
    explicit frmBollCarichi(Libreria &libreria, QWidget *parent = nullptr);
    ~frmBollCarichi() override;

    // The opening's reads, run by the opener before the window shows, so that
    // a failure reaches the member that opened it: the goods natures, the
    // branch, the workstation's work table, the freight terms, and the notes
    // left waiting there.
    void apri();

    // Clears the screen for the next note (run by the screen update only).
    void ResettaSchermo();

    // What the window is doing, for its caller and its tests.
    StatoBollettazione::Stato StatoMaschera() const { return m_modello.stato().statoMaschera; }
    bool SaltaControlli() const { return m_modello.stato().saltaControlli; }
    QString CodiceClienteCorrente() const { return m_modello.codiceClienteCorrente(); }
    int ModoStampa() const { return m_modello.modoStampa(); }
    QString CodiceFiliale() const { return m_modello.codiceFiliale(); }
    // The saved note on the screen (state VariazioneLdv): branch, number, year.
    QString FilialeLdvScelta() const { return m_modello.ldvInMano().filiale; }
    QString NumeroLdvScelta() const { return m_modello.ldvInMano().numero; }
    QString AnnoLdvScelta() const { return m_modello.ldvInMano().anno; }
    // Text of a panel of the status bar, 1 to 6.
    QString TestoPannello(int pannello) const;

signals:
    void Uscita();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    friend class FinestraBollettazione<frmBollCarichi, NuovaLdv>;

    // Where the note window differs from the pickup window.
    static constexpr bool SvuotaVettore = true;
    static constexpr bool DidascaliaTariffa = true;
    static constexpr bool TutteLeLocalita = false;

    // --- areas and fields (frmBollCarichiCampi.cpp)
    static const std::vector<CampiFinestra::Riquadro<frmBollCarichi>> &riquadri();
    static const std::vector<Campo> &campi();
    // The parcel labels a save gives (a new note's or a changed one's outcome).
    template<class Esito> static const std::vector<CampiFinestra::Copia<frmBollCarichi, Esito>> &datiSegnacolli();

    // --- commands (frmBollCarichi.cpp)
    void cmdRicercaSped_Click();

    // --- screen states (frmBollCarichiStato.cpp)
    void resettaSchermo() override { ResettaSchermo(); }
    void abilitaRiquadri(bool acceso) override;
    void fuocoSuInizio() override;

    // --- the client (frmBollCarichiControlli.cpp)
    void MostraCliente(const LettureBollettazione::Cliente &cliente);
    void MostraModoStampa();

    // --- loading (frmBollCarichiCarica.cpp, …Ricerche.cpp)
    bool CaricaLdvCliente(const QString &numero);
    void CaricaCampiLdv(const Recordset &nota);

    // --- issuing (frmBollCarichiEmetti.cpp)
    void cmdEsegui_Click();
    void EmettiNuovaLdv();
    void EmettiVariazioneLdv();
    NuovaLdv ValoriSchermo() const;
    void SalvaVariazioneLdv();
    // Prints what the client's print mode asks for; true when everything went
    // out (the work table is then emptied), false when the rows wait there.
    bool StampaPerModo(bool ristampa);
    bool StampaLdv();
    void SvuotaTabellaPostazione();

    // --- reprint and waiting notes (frmBollCarichiRistampa.cpp)
    bool RistampaLdv();
    bool LdvDaStampare(bool nascondiPrima);
    void AllaChiusura() { LdvDaStampare(true); }

    std::unique_ptr<SalvataggioLdv> m_salvataggio;

    // The note window's own controls.
    QLineEdit *txtCarico;
    QLineEdit *txtDataCarico;
    AdvancedBar *barSegnacolloDa;
    AdvancedBar *barSegnacolloAl;
    QCheckBox *chkPrintEtich;
    QLineEdit *txtContrassegno;
    CampoData *txtDataCons;
    QLabel *lblPromemoria;
    BarraStatoBollettazione *StatusBar;
};

} // namespace spedizioni
