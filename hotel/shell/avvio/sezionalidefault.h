#pragma once
// TSezionaliDefault: the default number series that start-up makes from the company's old
// counters (R_ProssimaFT, H_ProssimaRF ...), one per document kind and business line, plus a
// receipt series per workstation; and the two small fill-ins of the series (cloud-hub kind,
// register payment types).
//
// The series are written in one company transaction and their ids in one configuration
// transaction, the settings as upserts. A series is found again by its description, so a run
// stopped between the two transactions is completed by the next one and a second run changes
// nothing. A company without counter rows gets them (next number 1, no suffix) first.
#include <QString>
#include <vector>

namespace variz {

class Connection;
class ProgressReporter;
class TParametriAzienda;

// Gives the company the counter rows of the edition that it lacks (next number 1, no suffix),
// in one transaction, so that GetProgressivi finds them.
void SeminaProgressivi(TParametriAzienda& parametri, int edizione, bool beautyEnabled, bool beachEnabled);

class TSezionaliDefault
{
public:
    struct Serie
    {
        QString descrizione;
        QString tipo;        // F, R, P or S
        int prossimo = 1;
        QString suffisso;    // upper case
        QString parametro;   // the setting that receives the id
        QString postazione;  // empty: every workstation
    };

    // company: SEZIONALI and TIPIPAGAMENTO; parametri: the loaded settings (their connection
    // is the configuration database; this workstation's settings are updated in memory).
    TSezionaliDefault(Connection& company, TParametriAzienda& parametri, int edizione, bool beautyEnabled,
                      bool beachEnabled);

    // Whether CreaSezionaliDefault has work: without scontriniHotel, when there is no series at
    // all or the default series lack their setting somewhere; with it, when a workstation's
    // hotel receipt series or its setting is missing.
    bool DaCreare(bool scontriniHotel);
    void CreaSezionaliDefault(bool scontriniHotel, ProgressReporter* progress = nullptr);
    // The series that CreaSezionaliDefault makes, in order.
    std::vector<Serie> Piano(bool scontriniHotel);

    // TIPONIMBARA where null: 1 when any workstation of the company exports to the cloud hub
    // (0 for kind 'I').
    void ImpostaTipoNimbaraSezionali();
    // The four register payment-type settings of this workstation, found by description.
    void ImpostaTipiPagamentoRT();

private:
    int idEsistente(const QString& descrizione);
    QStringList postazioni();
    QString valore(const QString& postazione, const QString& chiave);

    Connection& m_company;
    TParametriAzienda& m_parametri;
    int m_edizione;
    bool m_beauty;
    bool m_beach;
};

} // namespace variz
