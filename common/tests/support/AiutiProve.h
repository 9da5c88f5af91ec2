#pragma once

#include "Errore.h"
#include "RegistroErrori.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The number of the Errore the call raises; 0 when it raises none. Its
// description in `descrizione` when given.
inline long numeroErrore(const std::function<void()> &f, QString *descrizione = nullptr)
{
    try {
        f();
    } catch (const Errore &e) {
        if (descrizione)
            *descrizione = e.descrizione();
        return e.numero();
    }
    return 0;
}

// Runs corpo(0) … corpo(n - 1), each on a thread of its own, and waits for them
// all; an exception a thread lets out becomes a failure of the test.
inline void inParallelo(int n, const std::function<void(int)> &corpo)
{
    std::mutex guardia;
    std::vector<std::string> errori;
    std::vector<std::thread> fili;
    for (int i = 0; i < n; ++i)
        fili.emplace_back([&, i] {
            try {
                corpo(i);
            } catch (const std::exception &e) {
                std::lock_guard l(guardia);
                errori.emplace_back(e.what());
            }
        });
    for (auto &f : fili)
        f.join();
    for (const std::string &e : errori)
        ADD_FAILURE() << e;
}

// The lines the error log gains from the moment this is made.
class RigheNuoveDelRegistro
{
public:
    RigheNuoveDelRegistro() : m_da(QFileInfo(RegistroErrori::percorso()).size()) {}

    QStringList righe() const
    {
        QFile f(RegistroErrori::percorso());
        if (!f.open(QIODevice::ReadOnly) || !f.seek(m_da))
            return {};
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    qint64 m_da;
};
