#pragma once
// TConfigAzienda: the company's registry data from its AZIENDE row (name, address, tax
// codes...), read once by the settings store. A null column reads as empty text or 0.
#include <QString>

namespace variz {

class Connection;
class Cursor;

class TConfigAzienda
{
public:
    TConfigAzienda(Connection* ibConn, const QString& nome) : p_ibConn(ibConn), p_Nome(nome) {}

    // Fills the fields from the current row of a "SELECT * FROM AZIENDE" cursor.
    void LoadFromRow(Cursor& row);

    Connection* p_ibConn = nullptr;   // borrowed
    QString p_Nome;
    QString p_RagioneSociale;
    QString p_Indirizzo;
    QString p_Cap;
    QString p_Citta;
    QString p_Categoria;
    QString p_CodFisc;
    QString p_PartitaIva;
    QString p_CodAlb;
    int p_CodApt = 0;
    int p_CodCom = 0;
    QString p_DiCognome;
    QString p_DiNome;
    QString p_Provincia;
    QString p_Nazione;
    QString p_CodRegimeFiscale;
    QString p_CodRea;
    QString p_ProvinciaRea;
    QString p_EMail;
    QString p_Iban;
};

} // namespace variz
