#pragma once
// TLoginModel: the program's login over the configuration database: operators from UTENTI
// with their profile (operators without a profile row are not listed), companies from
// AZIENDE, the workstation's designated user (POSTAZIONI_UTENTI, when that table exists),
// passwords checked against the stored ones (a legacy stored form is rewritten sealed),
// failed logins throttled through LOGIN_TENTATIVI, the profile rule for the working
// date-time, and the answers to the card readers.
//
// Cards: a transponder names the operator whose CODTESSERA is its number; a chip card must
// carry the installation code and be the very card enrolled for the user it names (its UID
// in UTENTI.CARD_UID), since every card of an installation carries the same code. A card
// confirms the operator without filling in a password, and a card left in the reader counts
// once until it is removed.
#include "hotel/settings/login/loginmodelbase.h"
#include "hotel/settings/company/loginthrottle.h"

namespace variz {

class Connection;

class TLoginModel : public TLoginModelBase
{
public:
    // config: the configuration database, not owned. codiceInstallazione: the code written
    // on the installation's chip cards. clock: the throttle's (empty: the machine's).
    TLoginModel(Connection& config, TTipoCardLogin supportoCard = TTipoCardLogin::tclNoCard,
                std::unique_ptr<ILoginCardReader> reader = {}, QString codiceInstallazione = {},
                TLoginThrottle::Clock clock = {});

    // The date-time button: enabled when the current operator's profile file exists and
    // does not hold "--NoConfig".
    bool DataOraModificabile() const { return m_dataOraModificabile; }
    // The user name the last card named.
    const QString& OperatoreCard() const { return m_operatoreCard; }

    void Mostrato() override;
    void CardLetta(int32_t numero) override;
    void ChipCardLetta(const TChipCardLetta& card) override;
    void CardRimossa() override { m_cardGestita.clear(); }

    // The UID as UTENTI.CARD_UID keeps it (upper-case hexadecimal).
    static QString TestoUid(const QByteArray& uid);

protected:
    void CaricaElementi(std::vector<TLoginItem>& operatori, std::vector<TLoginItem>& aziende) override;
    bool VerificaCardOperatore(const TLoginItem& item) override;
    bool PasswordValida(TPasswordOwner owner, const TLoginItem& item, const QString& typed) override;
    TLoginThrottle* Throttle() override { return &m_throttle; }
    void OperatoreCambiato() override;

private:
    QString utenteDesignato();

    Connection& m_config;
    QString m_codiceInstallazione;
    TLoginThrottle m_throttle;
    bool m_dataOraModificabile = false;
    QString m_operatoreCard;
    QByteArray m_cardGestita;   // the chip card handled and not yet removed
};

} // namespace variz
