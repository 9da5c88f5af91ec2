#pragma once

#include "importo/RegoleImporto.h"

#include "db/Connessione.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>

// Values of the extra charges: a client's own value (spesepersonalizzate,
// counted only while the client exists in clien) wins over the general one
// (speseaggiuntive). Each code is read once, through prepared statements, until
// dimentica() is called (at the start of every pricing run).
class CatalogoSpese
{
public:
    explicit CatalogoSpese(Connessione &conn);
    ~CatalogoSpese();
    CatalogoSpese(const CatalogoSpese &) = delete;
    CatalogoSpese &operator=(const CatalogoSpese &) = delete;

    // The charge of the code for the client on a freight and a weight; 0 for a
    // code that neither table holds. A NULL amount raises error 94.
    Decimale valuta(const QString &codiceCliente, const QString &codiceSpesa, Decimale nolo, qint64 pesoKg);
    // Forgets the values read, so that the next run sees the tables as they are then.
    void dimentica();

private:
    struct Voce {
        std::optional<Decimale> importo;
        RegoleImporto::TipoSpesa tipo = RegoleImporto::TipoSpesa::Sconosciuta;
    };
    std::optional<Voce> cerca(const QString &codiceCliente, const QString &codiceSpesa);

    Connessione &m_conn;
    std::unique_ptr<Istruzione> m_cliente;
    std::unique_ptr<Istruzione> m_generale;
    QHash<QString, std::optional<Voce>> m_perCliente;  // key: client + '\n' + code
    QHash<QString, std::optional<Voce>> m_generali;
};
