#pragma once
// TdmRiepilogoECR: the register summary of one set of filters (documents by kind, VAT,
// payments, cash desk), printed as a non-fiscal print of the register or on paper through
// the generic report. A definitive summary takes, per sector, every document and payment no
// earlier definitive summary covered (whatever order their codes were committed in) and, when
// there was any, records itself in RIEPILOGHI_ECR with the records it covered, clears the
// cash-desk totals and logs the run, all in one transaction that rolls back when the print or
// a write fails. Set the F... fields, then call RiepilogoECR.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace variz {

class Connection;
class TdmHotel;
class Transaction;

enum TRiepLayout { tlDefault, tlDefinitiva, tlSimulazDefinitiva };

class TdmRiepilogoECR
{
public:
    static std::unique_ptr<TdmRiepilogoECR> CreateWithDM(TdmHotel& dm, bool archiviAlternativi = false);
    explicit TdmRiepilogoECR(Connection& dbAzienda);

    // Filters and options. FTipo: the document kinds (MOVFISC.TIPO letters, "FRS" or "FRSP").
    QString FTipo = QStringLiteral("FRS");
    TDateTime FDal = 0, FAl = 0;           // days; the time part is ignored
    bool FNoDalle = true, FNoAlle = true;  // without limits of the time of day ...
    TDateTime FDalle = 0, FAlle = 0;       // ... or from / to these times
    int FSettore = -1;                     // -1 every sector
    QString FSettoreDesc;
    QString FSuffisso;                     // empty: every series
    int FCameriere = 0;                    // 0 every waiter
    QString FCameriereDesc;
    int FTipoCli = 0;                      // 0 every kind; otherwise MOVFISC.TIPOCLI as a digit
    QString FTipoCliDesc;
    int FNominativo = 0;                   // 0 every client; otherwise MOVFISC.CODCLI
    QString FNominativoDesc;
    QString FUtente;                       // empty: every user
    TRiepLayout FRiepLayout = tlDefault;
    bool FDettaglioBuoniPasto = false;
    bool FRiepilogoCategorie = false;
    bool FRiepilogoPiatti = false;
    bool FRiepilogoCassaContanti = false;
    bool FDettaglioCard = false;
    bool FStampaSuRegCassa = false;
    int64_t FLastRiepMovFisc = 0, FLastRiepStMovTav = 0, FLastRiepMovPag = 0, FLastRiepPrNota = 0,
            FLastRiepMovCard = 0;
    bool FChiusuraGestionale = false;
    Currency FImportoContanti, FImportoCartaCredito, FImportoCard, FImportoTicket, FImportoSospeso;
    int FnMaxChr = 0;                      // characters per line (0: 40)
    int FnMaxDesc = 0;                     // characters per description (0: the line less 12)

    // Builds and prints the summary; in the definitive layout also stores it (see above).
    // With FChiusuraGestionale no closing message is shown. Failures raise, nothing stored.
    void RiepilogoECR(bool chiusuraServerRT);

    // The lines of the last summary built (also when nothing was printed).
    const QStringList& Righe() const { return m_righe; }

    static constexpr const char* MsgCompletata = "Stampa riepilogo completata.";
    static constexpr const char* MsgNessunDato = "Nessun dato per il riepilogo ECR. Stampa definitiva non salvata.";
    static constexpr const char* LogDefinitivo = "Effettuata Stampa riepilogo ECR definitivo";

private:
    struct Documento
    {
        int64_t codice = 0;
        QString tipo;
        Currency totale;
        Currency impo[4], iva[4];
    };
    struct Pagamento
    {
        int64_t id = 0;
        QString descrizione;
        Currency importo;
    };

    struct Gruppo
    {
        QString descrizione;
        double quantita = 0;
        Currency importo;
    };

    bool definitivo() const { return FRiepLayout != tlDefault; }
    // The dish lines of the summary's documents by category or by dish.
    std::vector<Gruppo> leggiPiatti(Transaction& tr, bool perCategoria);
    std::vector<Documento> leggiDocumenti(Transaction& tr);
    std::vector<Pagamento> leggiPagamenti(Transaction& tr);
    void componi(const std::vector<Documento>& docs, const std::vector<Pagamento>& pags, Transaction& tr);
    void stampa();
    void registra(const std::vector<Documento>& docs, const std::vector<Pagamento>& pags, Transaction& tr);

    Connection* m_db;
    QStringList m_righe;
};

} // namespace variz
