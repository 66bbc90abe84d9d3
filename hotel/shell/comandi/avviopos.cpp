#include "hotel/shell/comandi/avviopos.h"
#include "common/core/clock.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include <QDate>
#include <cmath>

namespace variz {

namespace {

const TDateTime kQuattro = 4.0 / 24.0;

TDateTime oraDelGiorno(TDateTime t)
{
    return t - std::floor(t);
}

// Equal times of day compare as equal despite the fraction's rounding.
bool dopo(TDateTime a, TDateTime b)
{
    return a - b > 1e-9;
}

bool dataPianificata(const TImpostazioniPos& imp, TDateTime& out)
{
    return TryEncodeDate(imp.anno, imp.mese, imp.giorno, out);
}

Variant giornoSql(TDateTime giorno)
{
    return Variant::fromDateTime(std::floor(giorno));
}

} // namespace

const QString TAvvioPos::kProgramma = QStringLiteral("visualorlevo");
const QString TAvvioPos::kChiusuraMancante = QStringLiteral(
    "Attenzione: \r\n\r\nIn data %1 non è stata effettuata la chiusura contabile definitiva.\r\n\r\n"
    "Effettuare la chiusura manualmente.");
const QString TAvvioPos::kOnLine = QStringLiteral("7Ext_Rc_RegistratoreRT_OnLine");

bool ControlloChiusure(TDateTime adesso, const TImpostazioniPos& imp)
{
    if (imp.avviaChiusAuto && dopo(oraDelGiorno(adesso), oraDelGiorno(imp.oraAvviaChiusAuto)))
        return true;
    if (imp.dataStampaDocAuto) {
        TDateTime data = 0;
        // A planned print without a valid date counts as past: the closures are checked
        // rather than skipped.
        return !dataPianificata(imp, data) || dopo(adesso, data + (imp.ore * 60 + imp.minuti) / 1440.0);
    }
    return dopo(oraDelGiorno(adesso), kQuattro);
}

TDateTime GiornoRiferimento(TDateTime adesso, const TImpostazioniPos& imp)
{
    TDateTime data = 0;
    if (imp.dataStampaDocAuto && dataPianificata(imp, data) && std::floor(adesso) != data) {
        const TDateTime ora = (imp.ore * 60 + imp.minuti) / 1440.0;
        return std::floor(adesso - (dopo(oraDelGiorno(adesso), ora) ? 1 : 2));
    }
    return std::floor(adesso - 1);
}

QStringList ArgomentiPos(bool terminal, const QString& hostname)
{
    QStringList out;
    if (terminal)
        out << QStringLiteral("/terminal");
    if (!hostname.isEmpty())
        out << QStringLiteral("/h:") + hostname;
    return out;
}

TAvvioPos::TAvvioPos(Connection& azienda, const TImpostazioniPos& imp, Servizi servizi)
    : m_conn(azienda), m_imp(imp), m_servizi(std::move(servizi))
{
    if (!m_servizi.adesso)
        m_servizi.adesso = [] { return Now(); };
}

void TAvvioPos::avanza(const QString& testo)
{
    if (m_servizi.progresso)
        m_servizi.progresso->step(++m_passo, testo);
}

bool TAvvioPos::chiusaDefinitiva(TDateTime giorno, bool& esiste)
{
    Cursor c(m_conn, QStringLiteral("SELECT DEFINITIVA FROM TOTGIORN WHERE DATA = :DATA"));
    c.setParam(QStringLiteral("DATA"), giornoSql(giorno));
    c.open();
    esiste = !c.eof();
    return esiste && c.field(0).toString().trimmed() == QStringLiteral("S");
}

int TAvvioPos::documentiDelGiorno(TDateTime giorno)
{
    Cursor c(m_conn, QStringLiteral("SELECT COUNT(*) FROM MOVFISC WHERE DATA = :DATA"));
    c.setParam(QStringLiteral("DATA"), giornoSql(giorno));
    c.open();
    return c.field(0).toInt();
}

bool TAvvioPos::chiusureRistorante(TDateTime riferimento)
{
    int anno = 0, mese = 0, giorno = 0;
    DecodeDate(riferimento, anno, mese, giorno);
    const TDateTime inizio = EncodeDate(anno, 1, 1);
    // The days after the last definitive closure of the year, newest first.
    int daEsaminare = 0;
    {
        Cursor c(m_conn, QStringLiteral("SELECT DATA, DEFINITIVA FROM TOTGIORN WHERE DATA <= :RIF AND DATA >= :INIZIO "
                                        "ORDER BY DATA DESC"));
        c.setParam(QStringLiteral("RIF"), giornoSql(riferimento));
        c.setParam(QStringLiteral("INIZIO"), giornoSql(inizio));
        for (c.open(); !c.eof() && c.field(1).toString().trimmed() != QStringLiteral("S"); c.next())
            ++daEsaminare;
    }
    if (daEsaminare == 0)
        return true;
    ProgressReporter* p = m_servizi.progresso;
    const QString controllo = QStringLiteral("Controllo Chiusura Contabile non effettuata in corso...");
    if (p)
        p->start(QStringLiteral("Attendere prego..."), daEsaminare);
    int posizione = 0;
    // Never before the first of January, even when the rows changed meanwhile.
    for (TDateTime g = riferimento; daEsaminare > 0 && g >= inizio; g -= 1) {
        bool esiste = false;
        const bool definitiva = chiusaDefinitiva(g, esiste);
        if (!esiste)
            continue; // a gap uses up none of the counted days
        if (!definitiva && documentiDelGiorno(g) > 0) {
            if (!m_servizi.chiusuraAutomatica) {
                if (p)
                    p->finish();
                MessageDlgBeep(kChiusuraMancante.arg(ToQDate(g).toString(QStringLiteral("dd/MM/yyyy"))),
                               MsgDlgType::Warning, mbOK);
                return false;
            }
            if (p)
                p->step(posizione, QStringLiteral("Esecuzione Chiusura Contabile automatica in corso..."));
            try {
                m_servizi.chiusuraAutomatica(g);
            } catch (...) {
                if (p)
                    p->finish();
                throw;
            }
        }
        if (p)
            p->step(++posizione, controllo);
        --daEsaminare;
    }
    if (p)
        p->finish();
    return true;
}

bool TAvvioPos::Avvia(bool beauty)
{
    if (m_servizi.diritti && !m_servizi.diritti())
        return false;
    MostraAttesa(true);
    struct Fine
    {
        ~Fine() { MostraAttesa(false); }
    } fine;
    const QStringList argomenti = ArgomentiPos(m_imp.terminal, m_imp.hostname);
    if (m_servizi.modalitaBeauty)
        m_servizi.modalitaBeauty(beauty);
    bool consentito = true;
    const TDateTime adesso = m_servizi.adesso();
    const bool ristorante = m_imp.edizione == 2 && m_imp.avviaChiusNonEff;
    const bool plus = m_imp.edizione == 3 && m_imp.avvisoChiusNoEff;
    if ((ristorante || plus) && ControlloChiusure(adesso, m_imp)) {
        const TDateTime riferimento = GiornoRiferimento(adesso, m_imp);
        if (ristorante) {
            consentito = chiusureRistorante(riferimento);
        } else {
            bool esiste = false;
            if (!chiusaDefinitiva(riferimento, esiste) && documentiDelGiorno(riferimento) > 0) {
                MessageDlgBeep(kChiusuraMancante.arg(ToQDate(riferimento).toString(QStringLiteral("dd/MM/yyyy"))),
                               MsgDlgType::Warning, mbOK);
                consentito = false;
            }
        }
    }
    if (!consentito)
        return false;
    m_passo = 0;
    if (m_servizi.progresso)
        m_servizi.progresso->start(QStringLiteral("Attendere prego..."), 2);
    if (m_imp.regTelematico && m_imp.collegamentoRegistratore) {
        avanza(QStringLiteral("Controllo Stato registratore di cassa in corso..."));
        if (m_imp.protocollo != 19 && m_servizi.scriviOnLine) {
            const bool risponde = m_imp.ignoraControlliApertura || (m_servizi.statoRegistratore && m_servizi.statoRegistratore());
            m_servizi.scriviOnLine(risponde ? QStringLiteral("si") : QStringLiteral("no"));
        }
    } else if (m_servizi.scriviOnLine) {
        m_servizi.scriviOnLine(QStringLiteral("no"));
    }
    avanza(QStringLiteral("Esecuzione Zentro Touch in corso..."));
    // Not started is not reported, as with any companion program.
    const bool avviato = m_servizi.avvia && m_servizi.avvia(argomenti);
    if (m_servizi.progresso)
        m_servizi.progresso->finish();
    return avviato;
}

} // namespace variz
