#pragma once
// TVexil: the Vexil register's driver program, reached through exchange files. The records
// (fixed-width text lines, each headed by a two-character code) are collected first and
// written in one piece by InviaScontrino, aside and then renamed into place; the driver
// answers with a result code on the first line of the output file.
//
// A record whose value does not fit its field is refused with the driver's "VEXIL ERROR"
// texts. No answer within the checks raises "Il Registratore di cassa non risponde"; the
// input is then withdrawn when the driver never took it, so it is never printed later.
#include "common/core/currency.h"
#include <QString>
#include <QStringList>
#include <array>

namespace variz {

class TVexil
{
public:
    static constexpr int Controlli = 41;      // checks for the answer ...
    static constexpr int PausaMs = 250;       // ... one after each pause

    // Touches no file: InviaScontrino removes a stale answer before it writes.
    TVexil(QString fileInput, QString fileOutput, int caratteriDescrizione);

    void ApriScontrino(bool scontrino, bool fiscale);
    void StampaRighe(const QString& testo);
    // prezzo and importo are amount texts ("12.5", "12,50"): see CampoImporto.
    void AggiungiProdotto(const QString& prezzo, const QString& reparto, const QString& descrizione,
                          const QString& quantita);
    void ApplicaSconto(const QString& descrizione, const QString& importo);
    void ChiudiScontrino(const QString& importo, const QString& descrizione, const QString& tipoPagamento, bool fiscale);
    // Writes the records and waits for the answer; raises the message of a failure code.
    void InviaScontrino();

    // The pre-bill and the invoice: printed lines of the description width, amounts with two
    // decimals and a decimal comma, closed by a non-fiscal payment record.
    struct SlotIva
    {
        Currency imponibile, iva, perciva;
    };
    void ApriCassetto();
    void ProgrammaIntestazione(const QStringList& righe);   // the non-empty ones of the first six
    bool GetIsSetIntestaz() const { return !m_intestazione.isEmpty(); }
    void ProformaApri();
    void ProformaAggiungiprodotto(const QString& descrizione, Currency prezzo, Currency quant);
    // fattura: the invoice's failure text ("della fattura").
    void ApplicaScontoDocumento(const QString& descrizione, Currency importo, bool fattura);
    void StampaComanda(int comanda, bool fattura);
    void ProformaStampaTavolo(const QString& tavolo);
    void ProformaStampaCameriere(const QString& cameriere);
    void ProformaStampaNomeUtente(const QString& descNomeUtente, const QString& nomeUtente);
    void ProformaStampaResiduoCard(const QString& nomeCard, Currency residuo);
    void ProformaChiudi(Currency totale, const QString& descrizione, int pagamento);
    void FatturaChiudi(Currency totale, const QString& descrizione, int pagamento, const std::array<SlotIva, 3>& iva);

    const QStringList& Record() const { return m_scontrino; }
    // Records built earlier (by a driver object without files) to be sent by this one.
    void CaricaRecord(const QStringList& record) { m_scontrino = record; }

    // The amount field: "," made ".", ".00" added without a ".", padded to 10; an empty
    // text, one longer than 10 or one starting with "." is refused.
    static QString CampoImporto(const QString& testo);
    // The message of a result code (the first line of the answer); empty for success.
    static QString MessaggioEsito(const QString& primaRiga);

private:
    QString descrizione(const QString& testo) const;

    QString rigaImporto(const QString& descrizione, const QString& importo) const;
    void chiusura(Currency totale, const QString& descrizione, int pagamento);

    QString m_input, m_output;
    int m_caratteriDescrizione;
    QStringList m_scontrino;
    QStringList m_intestazione;
};

} // namespace variz
