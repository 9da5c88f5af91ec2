/*
 * Sets up table views for choosing a row, and builds a row with the OK and cancel buttons. crea
 * makes a named grid and hands it to imposta, which can also be called on an existing view. No
 * signal is connected here, so the caller wires the buttons itself.
 */
#include "ui/GrigliaScelta.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

namespace GrigliaScelta {

void imposta(QTableView *griglia, NumeriRiga numeri)
{
    griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
    griglia->setSelectionMode(QAbstractItemView::SingleSelection);
    if (numeri == NumeriRiga::Nascosti)
        griglia->verticalHeader()->hide();
}

QTableView *crea(QWidget *genitore, const char *nome, QAbstractItemModel *modello, NumeriRiga numeri)
{
    auto *griglia = new QTableView(genitore);
    griglia->setObjectName(QString::fromLatin1(nome));
    // The view does not take ownership of the model; its owner must keep it alive while the grid
    // shows it.
    griglia->setModel(modello);
    imposta(griglia, numeri);
    return griglia;
}

OkAnnulla pulsantiOkAnnulla(QWidget *genitore, Predefinito predefinito)
{
    // The buttons belong to genitore, but the layout has no parent until the caller adds it to
    // another layout or sets it on a widget.
    OkAnnulla p{new QPushButton(QStringLiteral("&OK"), genitore), new QPushButton(QStringLiteral("&Annulla"), genitore),
                new QHBoxLayout};
    p.cmdOK->setObjectName(QStringLiteral("cmdOK"));
    if (predefinito == Predefinito::OK)
        p.cmdOK->setDefault(true);
    p.cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    p.fila->addStretch();
    p.fila->addWidget(p.cmdOK);
    p.fila->addWidget(p.cmdAnnulla);
    return p;
}

} // namespace GrigliaScelta
