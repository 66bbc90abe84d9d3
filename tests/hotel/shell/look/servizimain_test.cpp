// The main window's small services: the error report, the hint's long part, the web pages.
#include "common/core/prompt.h"
#include "common/db/programcontext.h"
#include "hotel/shell/look/servizimain.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

TEST(ServiziMain, ErrorReportShowsTheServerMessageForNetworkCodesAndAsksAfterSystemFaults)
{
    ScriptedPromptService prompts;
    SetPromptService(&prompts);
    QStringList log;
    const auto token = SetWriteLogHook([&log](const QString& t, bool force) { if (force) log << t; });
    QString ultimo;
    int chiusure = 0;
    auto chiudi = [&chiusure] { ++chiusure; };

    GestioneEccezione(QStringLiteral("Unable to complete network request (335544721)"), false, ultimo, chiudi);
    GestioneEccezione(QStringLiteral("Violazione di chiave"), false, ultimo, chiudi);
    ASSERT_EQ(prompts.messages().size(), 2);
    EXPECT_EQ(prompts.messages()[0], kMessaggioServerIrraggiungibile);
    EXPECT_EQ(prompts.messages()[1], QStringLiteral("Violazione di chiave"));
    EXPECT_EQ(ultimo, QStringLiteral("Violazione di chiave"));
    EXPECT_TRUE(log.isEmpty());

    prompts.answerDlg(mrOk);
    prompts.answerConfirm(false);
    GestioneEccezione(QStringLiteral("Access violation at address 0"), true, ultimo, chiudi);
    EXPECT_EQ(chiusure, 0) << "No keeps the program running";
    EXPECT_EQ(log, QStringList{QStringLiteral("Access violation at address 0")});
    prompts.answerDlg(mrOk);
    prompts.answerConfirm(true);
    GestioneEccezione(QStringLiteral("Access violation"), true, ultimo, chiudi);
    EXPECT_EQ(chiusure, 1);
    EXPECT_EQ(prompts.asked().back().text, kDomandaRiavvio);

    // A failure inside the handler is swallowed.
    EXPECT_NO_THROW(GestioneEccezione(QStringLiteral("x"), true, ultimo, [] { throw std::runtime_error("boom"); }));
    RemoveWriteLogHook(token);
    SetPromptService(nullptr);
}

TEST(ServiziMain, SmallTexts)
{
    EXPECT_EQ(TestoSuggerimento(QStringLiteral("Salva|Salva le modifiche.")), QStringLiteral("Salva le modifiche."));
    EXPECT_EQ(TestoSuggerimento(QStringLiteral("Salva")), QStringLiteral("Salva"));
    EXPECT_EQ(TestoSuggerimento(QStringLiteral("a|b|c")), QStringLiteral("b|c"));
    EXPECT_FALSE(ErroreDiRete(QStringLiteral("335544720")));
    EXPECT_TRUE(ErroreDiRete(QStringLiteral("codice 335544727")));
    EXPECT_EQ(PercorsoPlannerTablora(QStringLiteral("hotel-mare"), 1), QStringLiteral("hotel-mare/external-layout/reservation-planner/tab"));
    EXPECT_EQ(PercorsoPlannerTablora(QStringLiteral("hotel-mare"), 0), QStringLiteral("hotel-mare/external-layout/reservation-planner"));
    EXPECT_EQ(IndirizzoPaginaServizio(QStringLiteral("https://app.example/"), QStringLiteral("/x/y")), QStringLiteral("https://app.example/x/y"));
    EXPECT_TRUE(IndirizzoPaginaServizio(QString(), QStringLiteral("x")).isEmpty());
}

} // namespace
