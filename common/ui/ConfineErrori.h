#pragma once

#include "ui/Messaggi.h"

#include <QObject>
#include <QString>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

class QWidget;

// The error boundary of a window: every command, slot, event handler and field
// check of the window runs inside it. An error that reaches it ends that action
// and nothing else: it is shown as one message ("numero - descrizione", with the
// critical icon) and written to the error log with its diagnostics, and the
// window stays as the action left it, usable.
//
// A window gets its boundary with ConfineErrori::di(this), gives it the title
// of its library once, and connects its controls through it:
//
//     auto &confine = ConfineErrori::di(this).impostaTitolo(QStringLiteral("Spedizioni"));
//     confine.collega(cmdOK, &QPushButton::clicked, this, &frmX::cmdOK_Click);
//     confine.collega(txtCodice, &QLineEdit::textChanged, [this] { ... });
//
// Event handlers run their body through esegui(). A slot reached through a
// signal raised inside another action is a boundary of its own: its error is
// reported there and does not cross Qt's signal code.
class ConfineErrori : public QObject
{
    Q_OBJECT
public:
    // How the message's title is made.
    enum class Titolo {
        Applicazione,      // the title of the window's library
        FinestraEOrigine,  // the window's caption, " (", the error's source, ")"
    };

    // The boundary of the window that holds `w`, made on first use with the
    // title of its owner window's boundary, else the application's name.
    static ConfineErrori &di(QWidget *w);

    ConfineErrori &impostaTitolo(const QString &titoloApplicazione);
    const QString &titoloApplicazione() const { return m_titolo; }

    // Runs `azione` inside the boundary; true when it ended without an error.
    bool esegui(const std::function<void()> &azione, Titolo titolo = Titolo::Applicazione);
    // The same for an operation the message names: "<operazione>: numero - descrizione"
    // (critical icon, the library's title).
    bool eseguiOperazione(const QString &operazione, const std::function<void()> &azione);
    // Reports the error being handled: to be called inside a catch block.
    void segnalaCorrente(Titolo titolo = Titolo::Applicazione);
    // The same in the form a window's own handler gives: its title and icon.
    void segnalaCorrente(const QString &titolo, Messaggi::Icona icona);
    // The same with the text the handler gives in place of the error's own.
    void segnalaCorrente(const QString &testo, const QString &titolo, Messaggi::Icona icona);
    // Reports `e` with a text, title and icon of the caller's: shown over
    // `finestra`, or in a box of its own when there is none (a library class
    // that prints), and written to the error log under `dove` with its diagnostics.
    static void segnala(QWidget *finestra, const QString &dove, const std::exception &e, const QString &testo,
                        const QString &titolo, Messaggi::Icona icona);

    // connect() of `segnale` to `funzione`, which runs inside the boundary with
    // as many of the signal's arguments as it takes (all, a leading part, none).
    template<class Mittente, class Segnale, class Funzione>
    QMetaObject::Connection collega(const Mittente *mittente, Segnale segnale, Funzione funzione,
                                    Titolo titolo = Titolo::Applicazione)
    {
        return connect(mittente, segnale, this,
                       [this, funzione = std::move(funzione), titolo](const auto &...argomenti) {
                           esegui([&] { chiamaConPrimi(funzione, argomenti...); }, titolo);
                       });
    }

    // The same for a member of `ricevente`; the connection ends with it.
    template<class Mittente, class Segnale, class Ricevente, class Metodo>
        requires std::is_member_function_pointer_v<Metodo>
    QMetaObject::Connection collega(const Mittente *mittente, Segnale segnale, Ricevente *ricevente, Metodo metodo,
                                    Titolo titolo = Titolo::Applicazione)
    {
        return connect(mittente, segnale, ricevente,
                       [this, ricevente, metodo, titolo](const auto &...argomenti) {
                           esegui([&] { chiamaConPrimi(metodo, ricevente, argomenti...); }, titolo);
                       });
    }

    // The text of the message for error `e`.
    static QString testoMessaggio(const std::exception &e);

private:
    explicit ConfineErrori(QWidget *finestra);

    // The window as the log names it: object name (else class) and caption.
    QString dove() const;
    // Calls `f` with the error being handled.
    static void conCorrente(const std::function<void(const std::exception &)> &f);

    // Calls `f` with the longest leading part of `a` it accepts.
    template<class F, class... A> static void chiamaConPrimi(const F &f, const A &...a)
    {
        constexpr std::size_t n = quantiPrimi<F, A...>();
        static_assert(n <= sizeof...(A), "the slot takes none of the signal's arguments");
        const auto tutti = std::forward_as_tuple(a...);
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            std::invoke(f, std::get<I>(tutti)...);
        }(std::make_index_sequence<n>{});
    }

    template<class F, class... A> static constexpr std::size_t quantiPrimi()
    {
        using Tutti = std::tuple<const A &...>;
        return []<std::size_t... N>(std::index_sequence<N...>) {
            std::size_t trovato = sizeof...(A) + 1;
            ((invocabileConPrimi<F, Tutti>(std::make_index_sequence<N>{}) ? void(trovato = N) : void()), ...);
            return trovato;
        }(std::make_index_sequence<sizeof...(A) + 1>{});
    }

    template<class F, class Tutti, std::size_t... I>
    static constexpr bool invocabileConPrimi(std::index_sequence<I...>)
    {
        return std::is_invocable_v<const F &, std::tuple_element_t<I, Tutti>...>;
    }

    QWidget *m_finestra;
    QString m_titolo;
};
