/*
 * Each method asks the variant which widget it holds and makes the matching Qt call. In a tree
 * only the top-level items count as rows. A table may have cells or headers without an item, and
 * those read as empty text.
 */
#include "ui/AdattatoreLista.h"

#include <QHeaderView>

int AdattatoreLista::colonne() const
{
    // A tree without a header item counts as having no columns, so a loop bounded by this count
    // never reaches the header dereference in intestazione.
    if (auto *const *t = std::get_if<QTreeWidget *>(&m_lista))
        return (*t)->headerItem() ? (*t)->columnCount() : 0;
    return std::get<QTableWidget *>(m_lista)->columnCount();
}

QString AdattatoreLista::intestazione(int colonna) const
{
    if (auto *const *t = std::get_if<QTreeWidget *>(&m_lista))
        return (*t)->headerItem()->text(colonna);
    const QTableWidgetItem *i = std::get<QTableWidget *>(m_lista)->horizontalHeaderItem(colonna);
    return i ? i->text() : QString();
}

int AdattatoreLista::righe() const
{
    if (auto *const *t = std::get_if<QTreeWidget *>(&m_lista))
        return (*t)->topLevelItemCount();
    return std::get<QTableWidget *>(m_lista)->rowCount();
}

QString AdattatoreLista::testo(int riga, int colonna) const
{
    // The row must be below righe(): topLevelItem gives null outside the range.
    if (auto *const *t = std::get_if<QTreeWidget *>(&m_lista))
        return (*t)->topLevelItem(riga)->text(colonna);
    const QTableWidgetItem *i = std::get<QTableWidget *>(m_lista)->item(riga, colonna);
    return i ? i->text() : QString();
}

void AdattatoreLista::aggiungiRiga(const QStringList &testi)
{
    if (auto *const *t = std::get_if<QTreeWidget *>(&m_lista)) {
        (*t)->addTopLevelItem(new QTreeWidgetItem(testi));
        return;
    }
    QTableWidget *tab = std::get<QTableWidget *>(m_lista);
    // The count before insertion is the index of the new last row.
    const int r = tab->rowCount();
    tab->insertRow(r);
    for (int c = 0; c < testi.size(); ++c) {
        auto *item = new QTableWidgetItem(testi.at(c));
        // Table items are editable by default and tree items are not; clearing the flag makes both
        // lists read-only alike.
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        tab->setItem(r, c, item);
    }
}

void AdattatoreLista::impostaLarghezza(int colonna, int larghezza)
{
    if (auto *const *t = std::get_if<QTreeWidget *>(&m_lista))
        (*t)->setColumnWidth(colonna, larghezza);
    else
        std::get<QTableWidget *>(m_lista)->setColumnWidth(colonna, larghezza);
}

QFontMetrics AdattatoreLista::metrica() const
{
    // fontMetrics comes from QWidget, so one generic lambda serves both alternatives.
    return std::visit([](auto *l) { return l->fontMetrics(); }, m_lista);
}
