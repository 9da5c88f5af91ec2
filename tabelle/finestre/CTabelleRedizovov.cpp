#include "CTabelleRedizovov.h"

#include "frmTabFatt.h"

#include "Errore.h"

namespace tabelle {

namespace {

// A window of a part of the library that this build does not carry yet.
[[noreturn]] void nonDisponibile(const QString &finestra)
{
    throw Errore(NumeroErrore::ArgomentoNonValido, CTabelleRedizovov::Origine,
                 QStringLiteral("La finestra \"%1\" non è disponibile in questa versione della libreria Tabelle.")
                     .arg(finestra));
}

} // namespace

CTabelleRedizovov::CTabelleRedizovov(QObject *parent)
    : ClasseLibreria(libreriaTabelle(), AlRilascio::ChiudiFinestre, parent)
{
}

CTabelleRedizovov::~CTabelleRedizovov() = default;

void CTabelleRedizovov::MostraCodiciTariffa()
{
    nonDisponibile(QStringLiteral("Codici tariffa"));
}

void CTabelleRedizovov::MostraTabFattClienti()
{
    Libreria &l = libreria();
    mostraFinestra<frmTabFatt>([&l] { return new frmTabFatt(l); }, &frmTabFatt::Uscita);
}

void CTabelleRedizovov::MostraTabFatFornitori()
{
    Libreria &l = libreria();
    mostraFinestra<frmTabFattFornitori>([&l] { return new frmTabFattFornitori(l); }, &frmTabFatt::Uscita);
}

void CTabelleRedizovov::MostraCodiciPagamento()
{
    nonDisponibile(QStringLiteral("Codici pagamento"));
}

void CTabelleRedizovov::MostraCodiciRegione()
{
    nonDisponibile(QStringLiteral("Codici regione"));
}

void CTabelleRedizovov::MostraCodiciZona()
{
    nonDisponibile(QStringLiteral("Codici zona"));
}

void CTabelleRedizovov::MostraTabellaFiliali()
{
    nonDisponibile(QStringLiteral("Filiali"));
}

void CTabelleRedizovov::MostraCodiciCap()
{
    nonDisponibile(QStringLiteral("Codici CAP"));
}

void CTabelleRedizovov::MostraLocalita()
{
    nonDisponibile(QStringLiteral("Località"));
}

void CTabelleRedizovov::MostraTariffeLineeCli()
{
    nonDisponibile(QStringLiteral("Tariffe clienti"));
}

void CTabelleRedizovov::MostraTariffeLineeForn()
{
    nonDisponibile(QStringLiteral("Tariffe fornitori"));
}

void CTabelleRedizovov::MostraTabellaValute()
{
    nonDisponibile(QStringLiteral("Valute"));
}

void CTabelleRedizovov::MostraTabellaPgm()
{
    nonDisponibile(QStringLiteral("Impostazione documenti"));
}

void CTabelleRedizovov::MostraSpeseAggiuntive()
{
    nonDisponibile(QStringLiteral("Spese aggiuntive"));
}

void CTabelleRedizovov::MostraSpesePersonalizzate()
{
    nonDisponibile(QStringLiteral("Spese personalizzate"));
}

} // namespace tabelle
