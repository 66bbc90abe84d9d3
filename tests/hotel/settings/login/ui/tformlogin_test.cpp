// The login window over a seeded configuration database: what it lists and preselects,
// the keyboard and the numeric pad, the messages of a refused login, cancel and the close
// rules, and the date-time button of the operator's profile.
#include "loginwindowfixture.h"
#include "hotel/settings/login/logologin.h"
#include <QBuffer>
#include <QImage>
#include <QLabel>

using namespace variz;

namespace {

class LoginWindow : public variz::test::LoginWindowFixture {};

QStringList entries(const QComboBox* combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

QString wrongOperatorPassword()
{
    return QStringLiteral("Impossibile effettuare il login: password dell'Operatore errata o non specificata!");
}

} // namespace

TEST_F(LoginWindow, ListsTheListableOperatorsAndLogsInTheDesignatedHiddenOneWithItsPassword)
{
    designate("ospite");
    auto w = window();
    QStringList operators, companies, messages;
    QString preselected, company;
    bool passwordEnabled = false;
    QWidget* focusAfterError = nullptr;
    const int result = startupLogin(*w, [&](TformLogin& f) {
        operators = entries(f.cbxOperatore);
        companies = entries(f.cbxAzienda);
        preselected = f.cbxOperatore->currentText();
        company = f.cbxAzienda->currentText();
        passwordEnabled = f.txtPasswordOperatore->isEnabled();
        const struct
        {
            const char* operatore;
            const char* azienda;
        } attempts[] = {{"pw-ospite", "Az-Sole"}, {"Pw-Ospite", "az-sole"}, {"Pw-Ospite", "Az-Sole"}};
        for (const auto& a : attempts) {
            f.txtPasswordOperatore->setText(QString::fromUtf8(a.operatore));
            f.txtPasswordAzienda->setText(QString::fromUtf8(a.azienda));
            f.btnOk->click();
            messages << lastMessage();
            if (!focusAfterError)
                focusAfterError = QApplication::focusWidget();
        }
    });
    EXPECT_EQ(operators, QStringList({"ADMIN", "Bruno", "mario", "ospite", "zeta"}));
    EXPECT_EQ(companies, QStringList({"Bar Luna", "Hotel Sole"}));
    EXPECT_EQ(preselected, "ospite");
    EXPECT_EQ(company, "Hotel Sole");
    EXPECT_TRUE(passwordEnabled);
    EXPECT_EQ(messages, QStringList({wrongOperatorPassword(),
                                     "Impossibile effettuare il login: password dell'Azienda errata o non specificata!",
                                     "Impossibile effettuare il login: password dell'Azienda errata o non specificata!"}));
    EXPECT_EQ(focusAfterError, w->txtPasswordOperatore);
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(caption(w->OperatoreCorrente()), "ospite");
    EXPECT_EQ(caption(w->AziendaCorrente()), "Hotel Sole");
    EXPECT_EQ(prompts.messages().size(), 2); // the last attempt passed
}

TEST_F(LoginWindow, NamesTypedIntoTheOperatorDropDown)
{
    const struct
    {
        const char* typed;
        const char* current;
        bool passwordEnabled;
    } cases[] = {
        {"OSPITE", "ospite", true},   // a hidden operator in any letter case
        {"carta", "carta", true},     // card-only, but no reader is configured
        {"Zeta", "zeta", false},      // no password: nothing to type
        {"orfano", "(nessuno)", false}, // no profile row: not an operator of the login
        {"nessuno", "(nessuno)", false},
    };
    auto w = window();
    startupLogin(*w, [&](TformLogin& f) {
        f.cbxOperatore->setFocus();
        for (const auto& c : cases) {
            key(f.cbxOperatore, Qt::Key_Backspace); // empties the whole drop-down
            EXPECT_EQ(f.cbxOperatore->currentText(), "") << c.typed;
            EXPECT_EQ(f.OperatoreCorrente(), nullptr) << c.typed;
            type(f.cbxOperatore, QString::fromUtf8(c.typed));
            EXPECT_EQ(f.cbxOperatore->currentText(), QString::fromUtf8(c.typed));
            EXPECT_EQ(caption(f.OperatoreCorrente()), QString::fromUtf8(c.current)) << c.typed;
            EXPECT_EQ(f.txtPasswordOperatore->isEnabled(), c.passwordEnabled) << c.typed;
        }
        // Leaving the drop-down with a name of nobody: the message, and the focus stays.
        f.txtPasswordAzienda->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(lastMessage(), "Operatore inesistente!");
        EXPECT_EQ(QApplication::focusWidget(), f.cbxOperatore);
        // Delete empties it too; Enter then moves on to the next control.
        key(f.cbxOperatore, Qt::Key_Delete);
        type(f.cbxOperatore, "mario");
        key(f.cbxOperatore, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.txtPasswordOperatore);
        type(f.txtPasswordOperatore, "Segreto1");
        key(f.txtPasswordOperatore, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.cbxAzienda);
        f.btnOk->click();
    });
    EXPECT_EQ(w->Model().RisultatoModale(), 0); // the company password was not given
    EXPECT_EQ(lastMessage(), "Impossibile effettuare il login: password dell'Azienda errata o non specificata!");
}

TEST_F(LoginWindow, TheNumericPadTypesIntoThePasswordItRisesFrom)
{
    auto w = window();
    QString typed;
    bool shown = false;
    QRect pad, edit;
    const int result = startupLogin(
        *w,
        [&](TformLogin& f) {
            f.cbxOperatore->setCurrentText(QString());
            key(f.cbxOperatore, Qt::Key_Backspace);
            type(f.cbxOperatore, "Bruno");
            f.txtPasswordOperatore->setFocus(Qt::MouseFocusReason);
            shown = f.pnlNumPad->isVisible();
            pad = f.pnlNumPad->geometry();
            edit = QRect(f.txtPasswordOperatore->mapTo(&f, QPoint(0, 0)), f.txtPasswordOperatore->size());
            const auto press = [&](const char* name) { f.pnlNumPad->findChild<QPushButton*>(name)->click(); };
            for (const char* b : {"btn1", "btn2", "btnNumPadBack", "btn3"})
                press(b);
            typed = f.txtPasswordOperatore->text();
            press("btnNumPadClear");
            EXPECT_EQ(f.txtPasswordOperatore->text(), "");
            EXPECT_EQ(QApplication::focusWidget(), f.txtPasswordOperatore); // the pad never takes it
            type(f.txtPasswordOperatore, "Pw-Bruno");
            f.txtPasswordAzienda->setFocus(Qt::TabFocusReason);
            type(f.txtPasswordAzienda, "Az-Sole");
            f.btnOk->click();
        },
        true);
    EXPECT_TRUE(shown);
    EXPECT_EQ(pad.height(), 150);
    EXPECT_EQ(pad.bottom() + 1, edit.top());
    EXPECT_EQ(pad.left(), edit.left());
    EXPECT_EQ(typed, "13");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(caption(w->OperatoreCorrente()), "Bruno");
}

TEST_F(LoginWindow, CancelRestoresAndWithoutCancelOnlyALoginClosesTheWindow)
{
    auto w = window();
    // A fresh window cancelled after a change: nothing current.
    int result = startupLogin(*w, [&](TformLogin& f) {
        f.cbxOperatore->setFocus();
        key(f.cbxOperatore, Qt::Key_Backspace);
        type(f.cbxOperatore, "mario");
        key(f.cbxOperatore, Qt::Key_Escape);
    });
    EXPECT_EQ(result, 2);
    EXPECT_EQ(w->OperatoreCorrente(), nullptr);
    EXPECT_EQ(w->DataOraCorrente(), 0);

    // The change-user login: company preset and locked, no cancel.
    const TElementiLogin disabled{TElementoLogin::elAzienda, TElementoLogin::elDataOra, TElementoLogin::elAnnulla};
    bool stillOpen = false, cancelEnabled = true, companyEnabled = true;
    driver.then([&](QWidget*) {
        activate(*w);
        cancelEnabled = w->btnAnnulla->isEnabled();
        companyEnabled = w->cbxAzienda->isEnabled() || w->txtPasswordAzienda->isEnabled();
        w->close();
        key(w.get(), Qt::Key_Escape);
        stillOpen = w->isVisible();
        w->cbxOperatore->setFocus();
        key(w->cbxOperatore, Qt::Key_Backspace);
        type(w->cbxOperatore, "Bruno");
        w->txtPasswordOperatore->setText("Pw-Bruno");
        w->btnOk->click(); // without the company password
    });
    result = w->VisualizzaLogin(disabled, {TElementoLogin::elAzienda}, true, false, false, {}, "Hotel Sole");
    EXPECT_FALSE(cancelEnabled);
    EXPECT_FALSE(companyEnabled);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(caption(w->OperatoreCorrente()), "Bruno");
    EXPECT_EQ(caption(w->AziendaCorrente()), "Hotel Sole");
}

TEST_F(LoginWindow, TheDateTimeButtonFollowsTheOperatorsProfile)
{
    ProgramClock::setMachineClock([] { return QDateTime(QDate(2026, 3, 2), QTime(9, 0)); });
    auto w = window();
    const TDateTime chosen = EncodeDate(2025, 12, 31) + EncodeTime(23, 59, 30);
    std::optional<TDateTime> answer = chosen;
    w->SceltaDataOra = [&](TDateTime) { return answer; };
    struct Seen
    {
        bool enabled;
        QString clock;
    };
    std::vector<Seen> seen;
    const auto look = [&](TformLogin& f) { seen.push_back({f.btnEditDateTime->isEnabled(), f.lblClock->text()}); };
    startupLogin(*w, [&](TformLogin& f) {
        f.cbxOperatore->setFocus();
        key(f.cbxOperatore, Qt::Key_Backspace);
        type(f.cbxOperatore, "mario");   // the administrator's profile
        look(f);
        f.btnEditDateTime->click();
        look(f);
        key(f.cbxOperatore, Qt::Key_Backspace);
        type(f.cbxOperatore, "Bruno");   // "--NoConfig": back to now
        look(f);
        key(f.cbxOperatore, Qt::Key_Backspace);
        type(f.cbxOperatore, "mario");
        answer.reset();                  // the picker cancelled: now
        w->Model().ImpostaDataOra(chosen);
        f.btnEditDateTime->click();
        look(f);
        EXPECT_TRUE(f.TimerClock.isActive());
        f.btnAnnulla->click();
    });
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_TRUE(seen[0].enabled);
    EXPECT_EQ(seen[0].clock, "02/03/2026 09:00:00");
    EXPECT_EQ(seen[1].clock, "31/12/2025 23:59:30");
    EXPECT_FALSE(seen[2].enabled);
    EXPECT_EQ(seen[2].clock, "02/03/2026 09:00:00");
    EXPECT_TRUE(seen[3].enabled);
    EXPECT_EQ(seen[3].clock, "02/03/2026 09:00:00");
}

TEST_F(LoginWindow, LogosComeFromTheFileStoreByEditionWithTheBuiltInOneAsFallBack)
{
    const auto png = [](QColor colour, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    };
    TDBFileSystem store(conn());
    store.setAzienda(Variant::null());
    store.setPostazione(QStringLiteral("ALTRA")); // any workstation's logo is used
    store.SaveDBFile(QStringLiteral("logohotel.png"), 19, png(Qt::red, QSize(64, 32)), true);
    store.SaveDBFile(QStringLiteral("logobeach.png"), 31, QByteArrayLiteral("non è un'immagine"), true);
    store.SaveDBFile(QStringLiteral("distributore.png"), 15, png(Qt::blue, QSize(40, 20)), true);

    const struct
    {
        int edizione;
        QSize logo; // empty: the built-in logo
    } cases[] = {{1, QSize(64, 32)}, {5, QSize()}, {2, QSize()}};
    for (const auto& c : cases) {
        const auto w = window(c.edizione);
        const QPixmap logo = w->imgLogoApplicazione->pixmap();
        EXPECT_FALSE(logo.isNull()) << c.edizione;
        if (c.logo.isValid())
            EXPECT_EQ(logo.size(), c.logo) << c.edizione;
        else
            EXPECT_EQ(logo.size(), QSize(190, 100)) << c.edizione;
        EXPECT_EQ(w->imgLogoDistributore->pixmap().size(), QSize(40, 20));
        EXPECT_FALSE(w->imgLogoDistributore->isHidden());
    }
    EXPECT_EQ(TipoFileLogo(3), 17);
    EXPECT_EQ(TipoFileLogo(4), 30);
    EXPECT_EQ(TipoFileLogo(9), 0);
    EXPECT_TRUE(LeggiLogo(conn(), 0).isEmpty());
}
