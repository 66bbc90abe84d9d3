#pragma once
// TFattura1: a document made of lines (receipts, invoices, pro-formas, register receipts),
// with the detail texts printed on hotel receipts and the VAT-rate lookups its builders use.
// Lines are refused once the document was printed (FNonAggiungere).
#include "hotel/fiscal/documents/ethecrinfo.h"
#include "hotel/fiscal/documents/fattura.h"
#include "hotel/fiscal/documents/lineafattura1.h"
#include <QStringList>
#include <vector>

namespace variz {

class TFattura1 : public TFattura
{
public:
    TFattura1();

    bool FNonAggiungere = false;     // the document refuses new lines
    bool FProformaReport = false;
    int FCustomFontSize = 0;
    Currency FTotaleTassaSoggiorno, FTotaleTassaSoggiornoAddebiti;
    bool FContoRomana = false;
    bool FContoRistorante = false;
    bool FEscludiImportiZero = false;
    QString FCodiceFiscale, FPartitaIVA;
    TEthECRInfo FEthEcrInfo;
    QStringList FParzialiArray;
    QStringList FDettaglioRettaHotel, FDettaglioCaparraHotel, FPagamentiScontrinoHotel, FDettaglioSplitPayment;
    QString FScontriniCitrine;

    int Getnlinee() const override { return NumLinee(); }
    int NumLinee() const { return int(m_linee.size()); }
    // The line at index (from 0); raises for an index out of range.
    TLineaFattura1& Get(int index);
    const TLineaFattura1& Get(int index) const;

    void AggiungiLinea(const QString& descr, Currency imp, Currency aliquota, Currency aliquotaVoc,
                       bool tassaSoggiorno, int reparto, const QString& rifSospeso,
                       const QString& naturaEsenzione, TTipoLinea tipolineabase = tlNonDefinito);
    // A dated line of a pro-forma.
    void AggiungiLineaPr(TDateTime giorno, const QString& voce, const QString& descr, Currency imp,
                         Currency aliquota, Currency aliquotaVoc, bool tassaSoggiorno, int reparto);
    // An agency stay line.
    void AggiungiLineaAg(const QString& voucher, const QString& tipoDoc, const QString& numDoc,
                         const QString& descr, TDateTime arrivo, TDateTime partenza, int pax, Currency imp,
                         Currency aliquota, Currency aliquotaVoc, bool tassaSoggiorno, int reparto);
    // A line with quantity and unit price: amount = quantity x price rounded to the cents;
    // text "%6g" of the quantity, a blank and the description (seven blanks and the sign
    // for a variation).
    void AggiungiLineaEx(const QString& descr, double quant, Currency prezzo, bool variaz, int reparto,
                         Currency aliquota, Currency aliquotaVoc, int codIoConto, int codicePiatto,
                         bool omaggio, bool piattoCopertoNonStampare, int idCameriere);
    void AggiungiLineaDescrittiva(const QString& descr, const QString& rifSospeso = {});
    void AggiungiLineaFatturaCortesia(const QString& descr);
    // Puts back a line as it was kept (the print journal); ignores FNonAggiungere.
    void AggiungiLineaRipristinata(const TLineaFattura1& linea) { m_linee.push_back(linea); }

    // Receipt detail texts: trimmed, without the euro sign, in the register's character
    // set, cut at blanks into pieces of at most 40 characters.
    void setDettaglioRettaHotelArray(const QString& testo);
    void setDettaglioCaparraHotelArray(const QString& testo);
    void setDettaglioSplitPayment(const QString& testo);
    // Replaces the payment detail by the pieces of the text cut at each "/".
    void setDettaglioPagamentiHotelArray(const QString& testo);
    void aggiungiDettaglioPagamentiHotelArray(const QString& testo);
    void setParzialiArray(const QString& parziale) { FParzialiArray << parziale; }

    void SetCodiceFiscale(const QString& s) { FCodiceFiscale = s.trimmed().left(16); }
    void SetPartitaIVA(const QString& s);
    QString PartitaIVA() const { return FPartitaIVA; }
    QString CodiceFiscale() const { return FCodiceFiscale; }
    int GetIdPagamentoValuta() const { return m_idPagamentoValuta; }
    void SetIdPagamentoValuta(int id) { m_idPagamentoValuta = id; }

    // VAT rates (percent) of an ALIQUOTEIVA id, a charge heading, a dish, a charge, the
    // discount dish; 0 when there is none.
    static Currency GetAliquotaFromId(TTransazioneDocumento& tx, int idAliquotaIva);
    static Currency GetAliquotaVoce(TTransazioneDocumento& tx, int idVoce);
    static Currency GetAliquotaPiatto(TTransazioneDocumento& tx, int idPiatto);
    static Currency GetAliquotaAddebito(TTransazioneDocumento& tx, int idAddebito);
    static int GetCodIoConto(TTransazioneDocumento& tx, int idPiatto);

    // Capitals, and the characters a register prints: accented letters to their base
    // letter, a few signs to a look-alike, everything else to a blank; same length.
    static QString NormalizzaTestoECR(const QString& testo);

    // Writes the lines into LINEEFATTURE under codMovFisc, numbered from 1.
    void RegistraLineeFattura(TTransazioneDocumento& tx, int codMovFisc, bool docOrlevo, bool contoRomana) override;

private:
    // A new line with its text (nullptr while the document refuses lines).
    TLineaFattura1* nuovaLinea(const QString& descr, TTipoLineaFormato formato);
    // The same with the amount, the VAT rates, the tourist-tax mark and the department.
    TLineaFattura1* nuovaLineaImporto(const QString& descr, TTipoLineaFormato formato, Currency imp, Currency aliquota,
                                      Currency aliquotaVoc, bool tassaSoggiorno, int reparto);
    std::vector<TLineaFattura1> m_linee;
    int m_idPagamentoValuta = -1;
};

} // namespace variz
