#include "hotel/settings/login/loginmodel.h"
#include "common/core/clock.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "hotel/settings/login/profilo.h"
#include "hotel/settings/params/nomepostazione.h"

namespace variz {

namespace {

QString text(const Variant& v)
{
    return v.isNullOrUnassigned() ? QString() : v.toString();
}

int flag(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0 : v.toInt();
}

} // namespace

TLoginModel::TLoginModel(Connection& config, TTipoCardLogin supportoCard, std::unique_ptr<ILoginCardReader> reader,
                         QString codiceInstallazione, TLoginThrottle::Clock clock)
    : TLoginModelBase(supportoCard, std::move(reader)), m_config(config),
      m_codiceInstallazione(std::move(codiceInstallazione)), m_throttle(config, std::move(clock))
{
}

QString TLoginModel::utenteDesignato()
{
    Statement exists(m_config, QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'POSTAZIONI_UTENTI'"));
    exists.execute();
    if (!exists.hasRow())
        return {};
    QString designato;
    Cursor c(m_config, QStringLiteral("SELECT USERNAME FROM POSTAZIONI_UTENTI WHERE POSTAZIONE = :POSTAZIONE"));
    c.setParam(QStringLiteral("POSTAZIONE"), NomePostazione());
    for (c.open(); !c.eof(); c.next())
        designato = text(c.field(0));   // the last row read
    return designato;
}

void TLoginModel::CaricaElementi(std::vector<TLoginItem>& operatori, std::vector<TLoginItem>& aziende)
{
    TLoginModelBase::CaricaElementi(operatori, aziende);
    const QString designato = utenteDesignato();
    {
        Cursor c(m_config, QStringLiteral("SELECT USERNAME, PASSWD, NASCOSTO, SMARTCARD_OBBLIGATORIA, PREDEFINITO, "
                                          "DESCRIZIONE FROM UTENTI INNER JOIN PROFILI ON ID_PROFILO = ID "
                                          "ORDER BY UPPER(USERNAME)"));
        for (c.open(); !c.eof(); c.next()) {
            const QString nome = text(c.field(0));
            TTipoLoginItem tipo = TTipoLoginItem::tliNormale;
            if (!designato.isEmpty() && nome == designato)
                tipo = TTipoLoginItem::tliDefault;
            else if (flag(c.field(3)) == 1)
                tipo = TTipoLoginItem::tliRichiedeCard;
            else if (flag(c.field(2)) == 1)
                tipo = TTipoLoginItem::tliNascosto;
            else if (flag(c.field(4)) == 1 && designato.isEmpty())
                tipo = TTipoLoginItem::tliDefault;
            operatori.emplace_back(nome, tipo, !text(c.field(1)).isEmpty(), text(c.field(5)));
        }
    }
    Cursor c(m_config, QStringLiteral("SELECT NOME, PASSWD, NASCOSTA, PREDEFINITA FROM AZIENDE ORDER BY NOME"));
    for (c.open(); !c.eof(); c.next()) {
        TTipoLoginItem tipo = TTipoLoginItem::tliNormale;
        if (flag(c.field(2)) == 1)
            tipo = TTipoLoginItem::tliNascosto;
        else if (flag(c.field(3)) == 1)
            tipo = TTipoLoginItem::tliDefault;
        aziende.emplace_back(text(c.field(0)), tipo, !text(c.field(1)).isEmpty());
    }
}

bool TLoginModel::PasswordValida(TPasswordOwner owner, const TLoginItem& item, const QString& typed)
{
    return CheckStoredPassword(m_config, owner, item.Caption(), typed);
}

bool TLoginModel::VerificaCardOperatore(const TLoginItem& item)
{
    return !m_operatoreCard.isEmpty() && item.Caption().compare(m_operatoreCard, Qt::CaseInsensitive) == 0;
}

void TLoginModel::OperatoreCambiato()
{
    const TLoginItem* operatore = OperatoreCorrente();
    if (!operatore)
        return;
    m_dataOraModificabile = TProfilo::ConsenteConfigurazione(m_config, operatore->DescrProfilo());
    if (!m_dataOraModificabile)
        ImpostaDataOra(Now());
}

void TLoginModel::Mostrato()
{
    OperatoreCambiato();
    TLoginModelBase::Mostrato();
}

void TLoginModel::CardLetta(int32_t numero)
{
    if (!Abilitato(TElementoLogin::elOperatore))
        return;
    Statement st(m_config, QStringLiteral("SELECT USERNAME FROM UTENTI WHERE (CODTESSERA = :NUMERO)"));
    st.setParam(QStringLiteral("NUMERO"), int64_t(numero));
    st.execute();
    if (!st.hasRow())
        return;
    m_operatoreCard = text(st.field(0));
    SelezionaOperatoreCard(m_operatoreCard);
}

QString TLoginModel::TestoUid(const QByteArray& uid)
{
    return QString::fromLatin1(uid.toHex().toUpper());
}

void TLoginModel::ChipCardLetta(const TChipCardLetta& card)
{
    if (!Abilitato(TElementoLogin::elOperatore) || card.uid.isEmpty() || card.nomeUtente.size() > 16)
        return;
    // A card left in the reader is handled once: retries would only count failures.
    if (card.uid == m_cardGestita)
        return;
    m_cardGestita = card.uid;
    if (m_codiceInstallazione.isEmpty() || card.codiceInstallazione != m_codiceInstallazione)
        return;
    Statement st(m_config, QStringLiteral("SELECT USERNAME FROM UTENTI WHERE UPPER(USERNAME) = :NOME AND CARD_UID = :UID"));
    st.setParam(QStringLiteral("NOME"), card.nomeUtente.toUpper());
    st.setParam(QStringLiteral("UID"), TestoUid(card.uid));
    st.execute();
    if (!st.hasRow())
        return;   // not the card enrolled for that user
    m_operatoreCard = text(st.field(0));
    try {
        SelezionaOperatoreCard(m_operatoreCard);
    } catch (const Exception&) {
        // A refused chip-card login (a wrong company password...) waits for the next card.
    }
}

} // namespace variz
