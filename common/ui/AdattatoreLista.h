#pragma once

#include <QFontMetrics>
#include <QStringList>
#include <QTableWidget>
#include <QTreeWidget>
#include <variant>

// The same few operations on the two widgets the windows use as a
// report-style list view: column headers, rows of texts, column widths.
class AdattatoreLista
{
public:
    explicit AdattatoreLista(QTreeWidget *l) : m_lista(l) {}
    explicit AdattatoreLista(QTableWidget *l) : m_lista(l) {}

    int colonne() const;
    QString intestazione(int colonna) const;
    int righe() const;
    QString testo(int riga, int colonna) const;
    void aggiungiRiga(const QStringList &testi);
    void impostaLarghezza(int colonna, int larghezza);
    QFontMetrics metrica() const;

private:
    std::variant<QTreeWidget *, QTableWidget *> m_lista;
};
