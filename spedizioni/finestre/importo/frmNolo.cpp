/*
 * Prices one consignment note when the dialog is shown and writes the amount, or the lack of one,
 * into a single label. Number and year arrive as text through the setters, which must be called
 * before showing. showEvent then starts calcola, which turns both into integers, passes the
 * matching query to cImportoFattura and formats the rounded total as currency.
 */
#include "importo/frmNolo.h"

#include "importo/cImportoFattura.h"

#include "Errore.h"
#include "ui/ConfineErrori.h"
#include "ui/ModuloPrincipaleFinestre.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace spedizioni {

namespace {

// Accepts whole numbers only: " 42 " gives 42, while empty text, "12a" and "1,5" give nullopt.
std::optional<qint64> interoDa(const QString &testo)
{
    bool ok = false;
    const qint64 n = testo.trimmed().toLongLong(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

} // namespace

frmNolo::frmNolo(const ContestoLibreria &contesto, QWidget *parent) : QDialog(parent), m_contesto(contesto)
{
    setObjectName(QStringLiteral("frmNolo"));
    setWindowTitle(QStringLiteral("Importo Nolo"));

    lblRicavo = new QLabel(this);
    lblRicavo->setObjectName(QStringLiteral("lblRicavo"));
    lblRicavo->setMinimumWidth(140);
    lblRicavo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont grassetto = lblRicavo->font();
    grassetto.setBold(true);
    lblRicavo->setFont(grassetto);

    cmdEsci = new QPushButton(QStringLiteral("Chiudi"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    cmdEsci->setDefault(true);
    ConfineErrori::di(this).collega(cmdEsci, &QPushButton::clicked, this, &QDialog::accept);

    auto *riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Nolo :"), this));
    riga->addWidget(lblRicavo, 1);
    auto *principale = new QVBoxLayout(this);
    principale->addLayout(riga);
    principale->addWidget(cmdEsci, 0, Qt::AlignRight);
}

// A rejected value leaves the previous year in place. The test admits decimals too, so calcola
// still checks that the year is a whole number.
void frmNolo::setAnnoLdv(const QVariant &anno)
{
    const QString testo = anno.toString();
    if (Decimale::daTestoItaliano(testo))
        m_annoLdv = testo.trimmed();
}

void frmNolo::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    // A spontaneous show comes from the window system, as when a minimised window is restored; the
    // amount is not computed again for it.
    if (evento->spontaneous())
        return;
    ConfineErrori::di(this).esegui([this] { calcola(); });
    ModuloPrincipale::FinestraInPrimoPiano(this, true);
}

// Failures are not reported: the label then says that there is no amount, and
// its tool tip tells why.
void frmNolo::calcola()
{
    // Emptied first, so an amount from an earlier showing cannot remain if the work below stops
    // early.
    lblRicavo->clear();
    lblRicavo->setToolTip(QString());
    const auto numero = interoDa(m_numeroLdv);
    const auto anno = interoDa(m_annoLdv);
    if (!numero || !anno) {
        lblRicavo->setText(QStringLiteral("non disponibile"));
        lblRicavo->setToolTip(QStringLiteral("Numero o anno della lettera di vettura non validi."));
        return;
    }
    // Only Errore is turned into label text here; other exceptions pass on to the call in
    // showEvent.
    try {
        cImportoFattura motore(m_contesto);
        const auto [sql, parametri] = cImportoFattura::SelezioneNota(*numero, *anno);
        // The order is fixed: the query is set, then the amount is generated, then the total is
        // read.
        motore.setStringaSQL(sql, parametri);
        motore.GeneraImporto(cImportoFattura::strSql);
        const Decimale totale = motore.OttieniValore().totale();
        const QLocale locale;
        // Rounding to two places is done on the decimal value; the double serves only for display
        // in the default locale's currency format.
        lblRicavo->setText(locale.toCurrencyString(totale.arrotonda(2).comeDouble(), locale.currencySymbol(), 2));
    } catch (const Errore &e) {
        lblRicavo->setText(QStringLiteral("non disponibile"));
        lblRicavo->setToolTip(e.descrizione());
    }
}

} // namespace spedizioni
