#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

// The printer chooser: lists "(Predefinita)" and every printer of the
// workstation; OK raises StampanteSelezionata with the chosen device name,
// or "(Predefinita)" when the default was kept.
class Brunvek : public QDialog
{
    Q_OBJECT
public:
    static QString predefinita() { return QStringLiteral("(Predefinita)"); }

    explicit Brunvek(QWidget *parent = nullptr);

    QString selezionata() const;
    bool seleziona(const QString &nome);

signals:
    void StampanteSelezionata(const QString &VarStampanteSelezionata);

private:
    void conferma();

    QLabel *m_lblPredefinita;
    QListWidget *m_lstStampanti;
    QPushButton *m_cmdOK;
    QPushButton *m_cmdAnnulla;
};
