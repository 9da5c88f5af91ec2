#pragma once

#include "Documento.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>

namespace stampe {

// One invoice page as it is printed: the logo and the four company lines, the
// addressee, the invoice, client, payment, free-field and page boxes, up to
// ten lines and, on the last page, the totals; laid out in twips on a
// landscape sheet.
struct frmPage {
    static constexpr int Righe = 10;
    static constexpr int Colonne = 16;
    using Riga = std::array<QString, Colonne>;

    QImage logo;
    std::array<QString, 4> ditta;
    QString titoloCampoLibero;
    std::array<QString, 9> intestazione;  // printed texts of the header values
    std::array<Riga, Righe> righe;        // printed texts of the lines, empty rows blank
    bool ultima = false;
    std::array<QString, 10> totali;       // printed texts of the footer values (last page)

    // The page on the page model.
    Pagine::Pagina AssegnaValori() const;
};

} // namespace stampe
