#pragma once
// TformLogin: the login window the programs show, over TLoginModel (the configuration
// database's operators and companies, the designated user, cards, throttling). To the base
// window it adds the edition's colours and logo, the database server's version, the news
// banner area, a running clock and the button that changes the working date-time, enabled
// only for operators whose profile allows configuration.
#include "hotel/settings/login/loginmodel.h"
#include "hotel/settings/login/ui/tformloginbase.h"
#include <QColor>
#include <functional>
#include <optional>

namespace variz {

class Connection;

class TformLogin : public TformLoginBase
{
    Q_OBJECT
public:
    struct Colori
    {
        QColor finestra;
        QColor pannelli;
    };
    // The edition's colours (1 hotel, 2 restaurant, 3 hotel plus, 4 beauty, 5 beach); an
    // unknown edition keeps the window's own.
    static Colori ColoriEdizione(int edizione);
    static QString NomeEdizione(int edizione);

    // config: the configuration database, not owned. edizione: the running edition.
    TformLogin(Connection& config, int edizione, int lingua, const QString& versionString = {},
               TTipoCardLogin supportoCard = TTipoCardLogin::tclNoCard, std::unique_ptr<ILoginCardReader> reader = {},
               const QString& codiceInstallazione = {}, TLoginThrottle::Clock clock = {}, QWidget* owner = nullptr);

    TLoginModel& Model() { return *m_loginModel; }

    // The news banner: placed beside the login when given; without one the window is cut
    // to 611 pixels.
    void LoadBanner(QWidget* banner = nullptr);

    // The date-time picker: the chosen value, or nothing when cancelled. The default asks
    // in a small dialog.
    std::function<std::optional<TDateTime>(TDateTime current)> SceltaDataOra;

protected:
    void OperatoreAggiornato() override;

private:
    void ApplicaColori(int edizione);
    void MostraLoghi(Connection& config, int edizione);
    void TimerClockTimer();
    void btnEditDateTimeClick();

    TLoginModel* m_loginModel;
};

} // namespace variz
