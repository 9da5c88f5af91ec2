#pragma once

#include <QDate>
#include <QLineEdit>

// Masked date box (mask "##/##/####"). With the focus it shows the mask with
// "_" for the missing digits; without the focus an empty box shows nothing.
// testo() reads like the legacy masked box: "__/__/____" when empty,
// "12/__/____" when partly typed, "12/03/2024" when full.
// A click into an empty or wholly selected box starts typing at the first
// digit; a click into a partly typed date keeps the place clicked. The box is
// never narrower than a whole date.
class CampoData : public QLineEdit
{
    Q_OBJECT
public:
    static inline const QString Vuoto = QStringLiteral("__/__/____");

    explicit CampoData(QWidget *parent = nullptr);

    QString testo() const;
    // Sets "dd/mm/yyyy" (or "" / the empty mask to clear).
    void impostaTesto(const QString &testo);
    bool vuoto() const;
    // Invalid when empty or not a real date.
    QDate data() const;
    void impostaData(const QDate &data);

    // True when the text is a real date written dd/mm/yyyy.
    static bool DataValida(const QString &testo);
    static QDate leggiData(const QString &testo);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;

private:
    void mostraMaschera(bool mostra);
};
